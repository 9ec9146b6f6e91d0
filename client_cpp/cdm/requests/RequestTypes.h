#pragma once

namespace Poker::cdm {

// Catalogue ids of the requests the session and account senders build.
enum RequestType : int {
    rtBalance = 37,                           // GetBalance
    rtAddPlayMoney = 38,
    rtChangePassword = 39,
    rtChangeMailingAddress = 40,
    rtUnsubscribeFromLobbyChat = 100,
    rtResendActivationCode = 274,
    rtPlayerBalanceWithTableStacks = 282,     // GetPlayerBalanceWithTableStacks
    rtChangeNotificationDetails = 348,
    rtAppWillBeClosed = 369,
    rtUserDetails = 370,                      // GetUserDetails
    rtDeleteUser = 465,
    rtSetDeviceGpsCoordinates = 555,
    rtSetSessionDisplayMoneyType = 680,
    rtRefreshExternalPlayerBalances = 696,
    rtChangePreferredCurrency = 728,
    rtProhibitedProcessesDetected = 917,
    rtUpdatePlayerProcess = 959,
    rtPlayerAcceptTermsOfUse = 964,
    rtRegister = 36,
};

} // namespace Poker::cdm
