"""Reads a book's word list.

A unit begins with a line `[theme] unlike other theme`. The other theme lends the wrong choices of the questions that
ask for a word of the same kind, so no word of it may pass for one of this theme. Then comes one line for each word:

    English | Chinese | drawing | a sentence, with * where the word goes

A drawing is an emoji's short name, a colour such as #E52521, or a number up to 10. A line `alike one, other` names
words whose pictures could be taken for each other; they never meet in one question.
"""

import re
from dataclasses import dataclass, field

# The pictures of a unit's outsiders are packed with that unit once more, so they are few.
OUTSIDERS = 5


@dataclass(frozen=True)
class Word:
    number: str
    english: str
    chinese: str
    drawing: str
    sentence: str

    @property
    def stem(self):
        return self.english.replace(" ", "_")

    @property
    def picture(self):
        return f"{self.stem}.png"

    @property
    def sound(self):
        return f"{self.stem}.mp3"

    @property
    def sentence_sound(self):
        return f"{self.stem}-sentence.mp3"

    def sentence_with(self, filler):
        return self.sentence.replace("*", filler)


@dataclass
class Unit:
    number: int
    theme: str
    unlike: str
    words: list[Word] = field(default_factory=list)
    outsiders: list[Word] = field(default_factory=list)
    alike: list[set[str]] = field(default_factory=list)

    def confusable(self, one, other):
        return (one.chinese == other.chinese or one.drawing == other.drawing
                or any({one.english, other.english} <= group for group in self.alike))


def read_units(path, book):
    units = []
    for place, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        cells = [cell.strip() for cell in line.split("|")]
        if heading := re.fullmatch(r"\[(.+)\] unlike (.+)", line):
            units.append(Unit(len(units) + 1, *heading.groups()))
        elif units and line.startswith("alike ") and len(cells) == 1:
            units[-1].alike.append(set(line.removeprefix("alike ").split(", ")))
        elif units and len(cells) == 4 and cells[3].count("*") == 1:
            unit = units[-1]
            unit.words.append(Word(f"B{book}U{unit.number:02}W{len(unit.words) + 1:02}", *cells))
        else:
            raise SystemExit(f"{path}:{place}: neither a heading nor a word")

    by_theme = {unit.theme: unit for unit in units}
    for unit in units:
        unit.outsiders = by_theme[unit.unlike].words[:OUTSIDERS]
    return units
