/*
 * Supplies the wording of the user interface in two scripts. Each text method hands both versions
 * to `pick`, which returns the one for the current `_langType`. The choice is made anew at every
 * call, so a changed language shows only in texts that are fetched afterwards, and strings handed
 * out earlier stay as they are.
 */
#pragma once

#include "common/utils/Service.h"

#include <QString>

/// The texts of the user interface, in Traditional and Simplified Chinese. A pair ending in `_1_2` and `_2_2` is the
/// title and the text of one dialog.
class LangSet : public Service<LangSet> {
public:
    LangSet() = default;

    /// "zh-tw" or "zh-cn"; under any other code every text is empty.
    const QString &langType() const { return _langType; }
    // The code is stored unchecked. A misspelled one does not fail here but shows as empty texts
    // later.
    void setLangType(const QString &langType) { _langType = langType; }

    // The limits of 6 and 20 characters are only wording here. They also stand in the three texts
    // that follow, in both scripts, so a change to the rule must reach all of them.
    QString Login_PW_Hint() const { return pick(u"請輸入密碼(6~20字元)", u"请输入密码(6~20字符)"); }
    QString Login_Account_Hint() const { return pick(u"請輸入帳號(6~20字元)", u"请输入账号(6~20字符)"); }
    QString Login_Account_MissMatch() const
    {
        // The line break is part of the text, so the place that shows it must have room for two
        // lines.
        return pick(u"帳號不符合格式(6-20個英數字)，\n請確定後再輸入",
                    u"账号不符合格式(6-20个英数字)，\n请确定后再输入");
    }
    QString Login_PW_MissMatch() const
    {
        return pick(u"密碼長度不足(6-20個英數字)，\n請確定後再輸入", u"密码长度不足(6-20个英数字)，\n请确定后再输入");
    }
    // Empty input has its own wording, apart from the texts above about a wrong format or length.
    QString Login_Account_DoNotZero() const { return pick(u"帳號不得為空", u"账号不得为空"); }
    QString Login_PW_DoNotZero() const { return pick(u"密碼不得為空", u"密码不得为空"); }

    // The step and the total are written into each text, so adding a step means editing all four
    // of these methods.
    QString Login_Waiting_Conn_1_4() const { return pick(u"連線中，請稍候 (1/4)", u"联机中，请稍候 (1/4)"); }
    QString Login_Waiting_Conn_2_4() const { return pick(u"連線中，請稍候 (2/4)", u"联机中，请稍候 (2/4)"); }
    QString Login_Waiting_Conn_3_4() const { return pick(u"連線中，請稍候 (3/4)", u"联机中，请稍候 (3/4)"); }
    QString Login_Waiting_Conn_4_4() const { return pick(u"連線中，請稍候 (4/4)", u"联机中，请稍候 (4/4)"); }
    QString Login_Account_Data_Checking() const { return pick(u"帳號資料確認中，請稍候", u"账号数据确认中，请稍候"); }
    /// "{0}" stands for the size in MB.
    QString Login_Check_Download_Data() const
    {
        // `QString::arg` fills only places such as %1 and would leave "{0}" as it is, so it has to
        // be replaced as plain text. With 35 the question reads "需額外下載 35MB，是否繼續？".
        return pick(u"需額外下載 {0}MB，是否繼續？", u"需额外下载 {0}MB，是否继续？");
    }
    QString Login_Data_Updating() const { return pick(u"資料更新中", u"数据更新中"); }

    // Both scripts write this word alike, yet it is passed twice, because `pick` has no fallback
    // from one script to the other.
    QString Message_Title_Warn() const { return pick(u"注意", u"注意"); }
    QString Message_Title_Hint() const { return pick(u"提示", u"提示"); }

    QString Error_Network_Disconnect() const
    {
        return pick(u"網路連線失敗，\n請確認後再登入", u"网络联机失败，\n请确认后再登入");
    }
    QString Error_VersionOld_1_2() const { return pick(u"版本過舊", u"版本过旧"); }
    QString Error_VersionOld_2_2() const { return pick(u"請更新後再重啟本程式", u"请更新后再重启本程序"); }
    QString Error_NetFailure_1_2() const { return pick(u"提示:網路連線不佳", u"提示:网络联机不佳"); }
    QString Error_NetFailure_2_2() const { return pick(u"請確認網路暢通再重試一次", u"请确认网络畅通再重试一次"); }
    // Easily confused with `Error_LoginFailed_1_2`: this title only says that the log-in failed,
    // and its second part asks whether the account and password are right.
    QString Error_LoginFailure_1_2() const { return pick(u"提示:登入失敗", u"提示:登入失败"); }
    QString Error_LoginFailure_2_2() const { return pick(u"請確定帳密是否正確", u"请确定帐密是否正确"); }
    QString Error_AccountDisable_1_2() const { return pick(u"提示:帳號已停用", u"提示:账号已停用"); }
    QString Error_AccountDisable_2_2() const { return pick(u"請洽分校主任或老師", u"请洽分校主任或老师"); }
    // This title names the cause, an unknown account or a wrong password, so it suits only a
    // refusal for that reason.
    QString Error_LoginFailed_1_2() const { return pick(u"提示:帳號不存在或密碼錯誤", u"提示:账号不存在或密码错误"); }
    QString Error_LoginFailed_2_2() const { return pick(u"請確認後再輸入", u"请确认后再输入"); }

    QString Weekly_Data_Update() const { return pick(u"資料更新中", u"数据更新中"); }
    QString Weekly_Update_Breaking_1_2() const { return pick(u"提示：紀錄更新中斷", u"提示：纪录更新中断"); }
    QString Weekly_Update_Breaking_2_2() const
    {
        return pick(u"網路不順蝪，紀錄暫未上傳更新", u"网络不顺蝪，纪录暂未上传更新");
    }
    QString Weekly_Login_Breaking_1_2() const { return pick(u"提示：每日簽到失敗", u"提示：每日签到失败"); }
    // The text promises that the check-in will be tried again later, so it is true only where a
    // retry follows.
    QString Weekly_Login_Breaking_2_2() const
    {
        return pick(u"網路不順蝪，稍候會再次進行簽到", u"网络不顺蝪，稍候会再次进行签到");
    }

    QString Vocabulary_No_Record() const
    {
        return pick(u"暫無已學字彙，建議先從關卡挑戰開始", u"暂无已学词汇，建议先从关卡挑战开始");
    }
    QString GameUpdate_Error_1_2() const { return pick(u"提示:帳號資料同步有誤", u"提示:账号数据同步有误"); }
    // Asks the pupil to log in again, unlike the network texts, which ask for a retry.
    QString GameUpdate_Error_2_2() const { return pick(u"請重新登入", u"请重新登入"); }
    QString WrongWord_No_Record() const
    {
        return pick(u"查無錯誤單字紀錄，\n請繼續保持", u"查无错误单词纪录，\n请继续保持");
    }

    QString Message_Audio_Is_Open() const { return pick(u"音效已開啟", u"音效已开启"); }
    // The text says that the English pronunciation is not affected, so it holds only while spoken
    // words do not depend on the sound effects' switch.
    QString Message_Audio_Is_Close() const
    {
        return pick(u"音效已關閉(但英文發音不受影響)", u"音效已关闭(但英文发音不受影响)");
    }
    QString Message_Music_Is_Open() const { return pick(u"背景音樂已開啟", u"背景音乐已开启"); }
    QString Message_Music_Is_Close() const { return pick(u"背景音樂已關閉", u"背景音乐已关闭"); }

    QString Ask_Logout_1_2() const { return pick(u"提示：登出帳號", u"提示：注销账号"); }
    QString Ask_Logout_2_2() const { return pick(u"是否要返回到登入畫面？", u"是否要返回到登入画面？"); }
    QString Ask_Add_To_Dictionary() const { return pick(u"是否加入個人字典?", u"是否加入个人词典?"); }
    QString Ask_Remove_From_Dictionary() const { return pick(u"是否從個人字典中移除?", u"是否从个人词典中移除?"); }

    QString Progress_Data_Setting() const { return pick(u"資料設定中", u"数据设定中"); }

    // The ending counts three parts: the explanation, the title and the button's word.
    QString Permission_CheckMessage_1_3() const
    {
        return pick(u"說明：接下來可能會請求部分功能權限，請依序授權即可",
                    u"说明：接下来可能会请求部分功能权限，请依序授权即可");
    }
    QString Permission_CheckMessage_2_3() const { return pick(u"檢查必要權限許可", u"检查必要权限许可"); }
    QString Permission_CheckMessage_3_3() const { return pick(u"了解", u"了解"); }
    QString Permission_Message_Store() const { return pick(u"儲存空間", u"储存空间"); }
    // Five parts belong together here. This one announces that the app's permission page opens
    // next.
    QString Permission_Alert_Manual_1_5() const
    {
        return pick(u"說明：授權不完整將無法使用本功能，接下來將直接開啟APP的權限設定頁面，請將手動將權限開啟",
                    u"说明：授权不完整将无法使用本功能，接下来将直接开启APP的权限设定页面，请将手动将权限开启");
    }
    // The quotation mark at the end pairs with the one that opens the next text. Put around a name
    // such as "儲存空間", the two read 已確認"儲存空間"授權失敗, so neither mark can be dropped alone.
    QString Permission_Alert_Manual_2_5() const { return pick(u"已確認\"", u"已确认\""); }
    QString Permission_Alert_Manual_3_5() const { return pick(u"\"授權失敗", u"\"授权失败"); }
    QString Permission_Alert_Manual_4_5() const { return pick(u"繼續", u"继续"); }
    QString Permission_Alert_Manual_5_5() const { return pick(u"不動作", u"不动作"); }

    QString Dictionary_No_Vocabulary() const
    {
        return pick(u"個人字典暫無加入的單字，\n建議可從已學字彙中加入",
                    u"个人词典暂无加入的单词，\n建议可从已学词汇中加入");
    }

private:
    // Takes views, so passing both literals costs nothing and only the chosen one is copied into a
    // `QString`.
    QString pick(QStringView traditional, QStringView simplified) const;

    // Traditional Chinese applies until `setLangType` is called, so texts are available from the
    // start.
    QString _langType = "zh-tw";
};
