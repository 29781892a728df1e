/*
 * Checks that texts start out in Traditional Chinese, zh-cn selects Simplified, and zh-TW and en
 * give empty text.
 */
#include "lexorin/lang/LangSet.h"
#include "support/Printers.h"

TEST(LangSet, LanguageCodeChoosesTheTableWithNoFallback)
{
    LangSet texts;
    EXPECT_EQ(texts.Login_Data_Updating(), "資料更新中");
    for (const auto &[code, text] : {std::pair{"zh-cn", "数据更新中"}, {"zh-TW", ""}, {"en", ""}}) {
        texts.setLangType(code);
        EXPECT_EQ(texts.Login_Data_Updating(), text) << code;
    }
}
