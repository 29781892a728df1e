"""Asks about a word in each of the nine ways, and checks that what is asked has one right answer."""

import random
from dataclasses import dataclass
from difflib import SequenceMatcher

from word_list import Unit, Word

TYPES = ["SoundToWord", "PictureToWord", "EnglishToChinese", "FillInTheBlanks", "SoundToPicture", "Unscramble",
         "Grouping", "ListenAndChoose", "GroupingByPic"]
HEADER = ["VocabularyNo", "Unit", "Picture", "Sound", "Quest", "Choice1", "Choice2", "Choice3", "Choice4", "Answer"]
GAP = "_____"
# What a choice shows of its word, where that is not the English.
SHOWN = {"EnglishToChinese": "chinese", "SoundToPicture": "picture", "GroupingByPic": "picture"}


@dataclass
class Question:
    type: str
    unit: Unit
    word: Word
    choices: list[Word]
    picture: str = ""
    sound: str = ""
    quest: str = ""

    def shown(self, word):
        return getattr(word, SHOWN.get(self.type, "english"))

    def row(self):
        return [self.word.number, self.unit.number, self.picture, self.sound, self.quest,
                *map(self.shown, self.choices), self.shown(self.word)]

    def accepts(self, choice):
        """Whether a child could defend this choice."""
        if self.type == "Unscramble":
            return sorted(choice.english) == sorted(self.quest.split())
        if self.type.startswith("Grouping"):
            return choice.english in (word.english for word in self.unit.words)
        return self.unit.confusable(choice, self.word)

    def check(self):
        right = [choice for choice in self.choices if self.accepts(choice)]
        if right != [self.word] or len(set(map(self.shown, self.choices))) != 4:
            raise SystemExit(f"{self.type} question on '{self.word.english}' lacks one right answer in four choices")


def scrambled(text, draw):
    """The letters in another order, with a new first letter: if possible a vowel, as few rude words begin so."""
    orders = ["".join(draw.sample(text, len(text))) for _ in range(50)]
    return " ".join(max(orders, key=lambda order: (order[0] != text[0], order[0] in "aeiou")))


def spelt_like(word, vocabulary):
    """Real words with nearly the same letters: a misspelling on show would be learnt too."""
    def likeness(other):
        return SequenceMatcher(None, sorted(word.english), sorted(other.english)).ratio()

    others = [other for other in vocabulary if sorted(other.english) != sorted(word.english)]
    return sorted(others, key=likeness, reverse=True)[:3]


def questions_on(word, unit, vocabulary):
    draw = random.Random(word.number)
    fellows = [other for other in unit.words if not unit.confusable(word, other)]

    def ask(question_type, wrong_choices, **shown):
        choices = draw.sample([word, *draw.sample(wrong_choices, 3)], 4)
        return Question(question_type, unit, word, choices, **shown)

    def two_fellows():
        return ", ".join(fellow.english for fellow in draw.sample(fellows, 2))

    yield ask("PictureToWord", fellows, picture=word.picture)
    yield ask("SoundToWord", fellows, sound=word.sound)
    yield ask("SoundToPicture", fellows, sound=word.sound)
    yield ask("EnglishToChinese", fellows, quest=word.english)
    yield ask("FillInTheBlanks", fellows, picture=word.picture, quest=word.sentence_with(GAP))
    yield ask("ListenAndChoose", fellows, sound=word.sentence_sound, quest=word.sentence_with(GAP))
    yield ask("Grouping", unit.outsiders, quest=two_fellows())
    yield ask("GroupingByPic", unit.outsiders, quest=two_fellows())
    if " " not in word.english:
        yield ask("Unscramble", spelt_like(word, vocabulary), picture=word.picture, quest=scrambled(word.english, draw))


def all_questions(units):
    vocabulary = [word for unit in units for word in unit.words]
    return [question for unit in units for word in unit.words for question in questions_on(word, unit, vocabulary)]
