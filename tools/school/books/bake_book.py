"""Bakes a word list into a book's two packs. The same list always gives the same bytes."""

import argparse
import json
import os
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import levels
import media
import questions
from word_list import read_units

VOCABULARY_HEADER = ["VocabularyNo", "English", "Chinese", "Unit", "Sound", "Picture"]


def table(header, rows):
    return json.dumps({"header": header, "dataset": rows}, ensure_ascii=False).encode()


def table_files(units, asked):
    plans = {unit.number: levels.plan(unit.number, len(units)) for unit in units}
    for level, plan in plans.items():
        plan.check(level, asked)

    words = [[word.number, word.english, word.chinese, unit.number, word.sound, word.picture]
             for unit in units for word in unit.words]
    files = {"Vocabulary.json": table(VOCABULARY_HEADER, words),
             "LevelSet.json": table(levels.HEADER, [plan.row(level) for level, plan in plans.items()])}
    for name in questions.TYPES:
        files[f"{name}.json"] = table(questions.HEADER, [question.row() for question in asked if question.type == name])
    return files


def media_files(units):
    recipes = {}
    for unit in units:
        for word in unit.words + unit.outsiders:
            recipes[f"U{unit.number}/png/{word.picture}"] = (media.picture, word.drawing)
        for word in unit.words:
            recipes[f"U{unit.number}/mp3/{word.sound}"] = (media.recording, word.english)
            recipes[f"U{unit.number}/mp3/{word.sentence_sound}"] = (media.recording, word.sentence_with(word.english))

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = {recipe: pool.submit(*recipe) for recipe in set(recipes.values())}
    return {name: jobs[recipe].result() for name, recipe in recipes.items()}


def write_pack(path, files):
    unfinished = path.with_suffix(".part")
    with zipfile.ZipFile(unfinished, "w") as pack:
        for name, content in sorted(files.items()):
            # A bare ZipInfo has a fixed date.
            entry = zipfile.ZipInfo(name)
            entry.external_attr = 0o100644 << 16
            pack.writestr(entry, content, zipfile.ZIP_DEFLATED)
    unfinished.replace(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("book", type=int)
    for name in "word_list", "table_pack", "media_pack":
        parser.add_argument(name, type=Path)
    arguments = parser.parse_args()

    units = read_units(arguments.word_list, arguments.book)
    asked = questions.all_questions(units)
    for question in asked:
        question.check()
    write_pack(arguments.table_pack, table_files(units, asked))
    write_pack(arguments.media_pack, media_files(units))


if __name__ == "__main__":
    main()
