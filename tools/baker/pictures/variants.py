"""Templates: one source that stands for several pictures.

`data-variants="stage=1..18 state=1,3"` on the root makes one picture for each combination of values.
`{stage}` or `{stage*30}` in any text or attribute stands for the value, and an element with
`data-when="state=1"` appears only in the pictures that meet all its conditions.
"""

import copy
import itertools
import re

_PLACEHOLDER = re.compile(r"\{([a-z]+)(?:\*(-?\d+))?\}")


def combinations(root):
    """The values of each picture that the template stands for; one empty set for a plain picture."""
    choices = _choices(root.get("data-variants", ""))
    return [dict(zip(choices, values)) for values in itertools.product(*choices.values())]


def name(root, stem, values):
    """`data-name` filled in; without it, the file's name followed by the values."""
    pattern = root.get("data-name")
    return _fill(pattern, values) if pattern else "-".join([stem, *values.values()])


def instantiate(template, values):
    root = copy.deepcopy(template)
    for parent in list(root.iter()):
        parent[:] = [child for child in parent if _is_shown(child, values)]
    for element in root.iter():
        element.text = element.text and _fill(element.text, values)
        element.attrib.update({key: _fill(value, values) for key, value in element.items()})
    return root


def _choices(declaration):
    choices = {}
    for term in declaration.split():
        variable, _, values = term.partition("=")
        if not values:
            raise ValueError(f'"{term}" should read like "state=1,3" or "stage=1..18"')
        choices[variable] = [value for item in values.split(",") for value in _expand(item)]
    return choices


def _expand(item):
    """ "00..11" counts with the width of its first number."""
    first, dots, last = item.partition("..")
    return [str(n).zfill(len(first)) for n in range(int(first), int(last) + 1)] if dots else [item]


def _is_shown(element, values):
    conditions = _choices(element.get("data-when", ""))
    return all(_value(variable, values) in allowed for variable, allowed in conditions.items())


def _fill(text, values):
    def replacement(match):
        value = _value(match[1], values)
        return str(int(value) * int(match[2])) if match[2] else value

    return _PLACEHOLDER.sub(replacement, text)


def _value(variable, values):
    if variable not in values:
        raise ValueError(f'"{variable}" is not declared in data-variants')
    return values[variable]
