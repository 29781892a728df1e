"""The levels of a book: level n practises unit n."""

from dataclasses import dataclass

import questions

HEADER = ["Stage", "Unit", "ChineseType", "MixOtherUnits", "MixQuest", "Random", "Time", "Question", "Type"]
LONGEST_CAPTION = 6


@dataclass
class Plan:
    caption: str
    types: list[str]
    seconds: int
    size: int = 10
    from_earlier_units: int = 2

    def row(self, level):
        return [str(level), level, self.caption, "YES" if self.from_earlier_units else "NO", self.from_earlier_units,
                "YES", self.seconds, self.size, "#".join(self.types)]

    def check(self, level, asked):
        units = [question.unit.number for question in asked if question.type in self.types]
        earlier = sum(unit < level for unit in units) if self.from_earlier_units else 0
        if units.count(level) + earlier < self.size:
            raise SystemExit(f"level {level} cannot be filled")
        if len(self.caption) > LONGEST_CAPTION:
            raise SystemExit(f"the caption of level {level} is too long for its button")


# Four short levels bring in the nine question types.
OPENING = [
    Plan("看圖選字", ["PictureToWord"], 10, size=8, from_earlier_units=0),
    Plan("聽力練習", ["SoundToWord", "SoundToPicture", "ListenAndChoose"], 10, size=9, from_earlier_units=0),
    Plan("字義與分類", ["EnglishToChinese", "Grouping", "GroupingByPic"], 15, size=9, from_earlier_units=0),
    Plan("拼字與填空", ["Unscramble", "FillInTheBlanks"], 15, from_earlier_units=0),
]
REVIEW = Plan("綜合複習", questions.TYPES, 15, size=12, from_earlier_units=4)
ROUND = [
    REVIEW,
    Plan("聽音辨字", ["SoundToPicture", "SoundToWord"], 10),
    Plan("認識字義", ["EnglishToChinese", "PictureToWord"], 10),
    Plan("句子練習", ["FillInTheBlanks", "ListenAndChoose"], 15),
    Plan("找出同類", ["Grouping", "GroupingByPic"], 15),
    Plan("拼字練習", ["Unscramble", "SoundToWord"], 15),
]


def plan(level, last_level):
    if level <= len(OPENING):
        return OPENING[level - 1]
    return REVIEW if level == last_level else ROUND[(level - len(OPENING) - 1) % len(ROUND)]
