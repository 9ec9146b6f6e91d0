#pragma once

namespace Poker::cdm {

// Catalogue ids of the requests that open, follow and leave tables and act in their games.
enum TableRequestType : int {
    rtSelectTable = 9,
    rtLeaveTable = 10,
    rtSitDown = 11,
    rtJoinWaitList = 12,
    rtGetTableState = 14,
    rtReturnFromAway = 17,
    rtGetPlayerTablesByNick = 157,
    rtPlayerCommand = 161,
    rtReserveSeat = 162,
    rtUnreserveSeat = 163,
    rtGetPlayerTablesByPlayerId = 170,
    rtTableSitDownBuyInRange = 191,  // TableSitDownBuyInRangeRequest
    rtLeaveTableWithoutUnsubscribe = 227,
    rtClientPlayNow = 267,           // ClientPlayNowRequest
    rtPlayEx = 307,
    rtTableMoneyReturn = 460,
    rtActivePlayerCommands = 562,    // ActivePlayerCommandsRequest
    rtInsuranceDecision = 605,
    rtActivateInsuranceTimeBank = 636,
    rtActivateRabbitHunting = 637,
    rtGetStoredOnTablePlayerCards = 716,
    rtGetGameReplay = 457,
    rtGetHandsListForReplay = 771,
    rtThrowEmoji = 805,
    rtActivateTableTimeBank = 821,
    rtGetJackpotRules = 981,
    rtSubscribeTable = 668,
    rtGetTableSpectators = 690,
    rtSetCutDeckPositionForSeat = 871,
};

} // namespace Poker::cdm
