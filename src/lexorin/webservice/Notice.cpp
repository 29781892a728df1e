/*
 * Pairs a title with a text from LangSet for each kind of failure and shows the pair in the shared
 * one-button dialog. The texts are fetched when a notice is made, so one that is kept does not
 * follow a later change of language.
 */
#include "lexorin/webservice/Notice.h"

#include "lexorin/lang/LangSet.h"
#include "lexorin/popview/DialogBox.h"

Notice Notice::netFailure()
{
    return {LangSet::instance().Error_NetFailure_1_2(), LangSet::instance().Error_NetFailure_2_2()};
}

Notice Notice::updateBroken()
{
    return {LangSet::instance().Weekly_Update_Breaking_1_2(), LangSet::instance().Weekly_Update_Breaking_2_2()};
}

Notice Notice::checkInBroken()
{
    return {LangSet::instance().Weekly_Login_Breaking_1_2(), LangSet::instance().Weekly_Login_Breaking_2_2()};
}

Notice Notice::logInAgain()
{
    return {LangSet::instance().GameUpdate_Error_1_2(), LangSet::instance().GameUpdate_Error_2_2()};
}

void Notice::show(std::function<void()> buttonAction) const
{
    DialogBox::instance().showByConfirm(title, text, std::move(buttonAction));
}
