"""Makes an effect from its recipe; docs/artwork.md describes the keys."""

import tomllib

import pcm
import score
from programs import BakeError, run, scratch_folder

_NUMBER = (int, float)
_RECIPE_KEYS = {"length": _NUMBER, "loudness": _NUMBER, "layer": list}
_LAYER_KEYS = {"at": _NUMBER, "score": str, "say": str, "shape": str}

_SCORE_HEADER = "X:1\nM:4/4\nL:1/8\n"
_TRIM_SILENCE = ("silence", 1, 0.002, "0.2%")
# Scores and words all begin at this peak, so that a layer's gain says how far it lies below the others.
_LAYER_PEAK = -6


def cook(text, sound_font):
    try:
        recipe = tomllib.loads(text)
    except tomllib.TOMLDecodeError as error:
        raise BakeError(error) from error
    _check(recipe, _RECIPE_KEYS, required=_RECIPE_KEYS)

    length = recipe["length"]
    mix = pcm.silence(length)
    for layer in recipe["layer"]:
        _check(layer, _LAYER_KEYS, required=["at"])
        if not 0 <= layer["at"] < length:
            raise BakeError(f"a layer at {layer['at']} s lies outside its length")
        pcm.add(mix, _render(layer, sound_font), layer["at"])

    mix = pcm.amplify(mix, recipe["loudness"] - pcm.loudest_level(mix))
    return pcm.shape(mix, "fade", "h", 0, length, min(length / 5, 0.3))


def _check(table, types, required):
    for key in required:
        if key not in table:
            raise BakeError(f"'{key}' is missing")
    for key, value in table.items():
        if not isinstance(value, types.get(key, ())):
            raise BakeError(f"cannot use {key} = {value!r}")


def _render(layer, sound_font):
    effects = layer.get("shape", "").split()
    if "score" in layer:
        samples = score.perform(_SCORE_HEADER + layer["score"], sound_font).samples
    elif "say" in layer:
        samples = _speak(layer["say"])
    elif effects[:1] == ["synth"]:
        return pcm.sox(("-r", pcm.RATE, "-n"), *effects, "gain", _LAYER_PEAK)
    else:
        raise BakeError("a layer needs a 'score', a 'say', or a 'shape' that begins with synth")
    return pcm.shape(pcm.amplify(samples, _LAYER_PEAK - pcm.peak_level(samples)), *effects)


def _speak(words):
    with scratch_folder() as folder:
        speech = folder / "speech.wav"
        run("flite", "-voice", "slt", "-t", words, "-o", speech)
        return pcm.sox([speech], *_TRIM_SILENCE)
