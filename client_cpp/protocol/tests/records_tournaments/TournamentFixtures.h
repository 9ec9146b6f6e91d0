#pragma once

// Filled records shared by the tournament record tests. The lobby record's values are the
// ones the golden bytes in TournamentInfoTests.cpp were encoded from.

#include "protocol/records/CPlayerInTournamentInfo.h"
#include "protocol/records/CTournamentInfo.h"
#include "protocol/records/CTournamentInfoEx.h"

namespace Poker::test {

// Every member away from its default.
inline void fillTournament(CTournamentInfo& t)
{
    t.tournamentId = 4294967301ull;
    t.changeMode = 1;
    t.name = "Sunday Major";
    t.state = 'G';
    t.startDate = "2026-12-20 18:00:00";
    t.registrationDate = "2026-12-17 10:00:00";
    t.seatingTime = 120;
    t.lateRegistrationTimeLimit = 3600;
    t.rebuyTimeLimit = 1800;
    t.buyIn = 10000;
    t.entryFee = 1000;
    t.numPlayers = 150;
    t.numPlayersReEntry = 20;
    t.numPlayersActive = 140;
    t.gameType = 'O';
    t.moneyType = 'R';
    t.baseTimeout = 15;
    t.potType = 'U';
    t.tournamentType = 'S';
    t.minPlayers = 10;
    t.maxPlayers = 1000;
    t.flags = 3223327235;
    t.flags2 = 17029;
    t.guaranteedPrize = 5000000;
    t.tablesSize = 9;
    t.finalTableSize = 8;
    t.numPlayersWithTickets = 12;
    t.numPlayersNotParticipated = 3;
    t.numPlayersKicked = 2;
    t.prizeDistribution = 'S';
    t.entryFeeMoneyType = 'R';
    t.secondEntryFeePart = 0.25;
    t.playerRegistered = true;
    t.playerReEntryPossible = true;
    t.grantTicketTemplateName = "Gold ticket";
    t.prize2GrantTicketTemplateName = "Silver ticket";
    t.entryMethod = 'B';
    t.colorMark = "#FFAA00";
    t.grantTicketTemplateId = 300ull;
    t.levelTime = 600;
    t.postAddonLevelTime = 900;
    t.postLateRegLevelTime = 720;
    t.style = "gold";
    t.bnty_useKnockout = true;
    t.bnty_knockoutValue = 2500;
    t.bnty_useProgressiveKnockout = true;
    t.bnty_progressiveKnockoutPart = 0.5;
    t.bnty_useBounty = true;
    t.bnty_bountyValue = 700;
    t.bnty_useBountyPro = true;
    t.bnty_bountyProValue = 800;
    t.bnty_MoneyType = 'R';
    t.mysteryBountyMode = 2;
    t.maxEntries = 3;
    t.entryUnionNumPlayers = 27;
    t.fastFoldOccupancy = 11;
    t.fastFoldMinPlayers = 4;
    t.fastFoldFinalStageNumPlayers = 19;
    t.reEntryTimeLimit = 2400;
    t.useSeparateBuyInForReEntry = true;
    t.reEntryBuyIn = 9000;
    t.useSeparateEntryFeeForReEntry = true;
    t.reEntryEntryFee = 900;
    t.gameServerId = 77ull;
    t.groupActivities = {3ull, 300ull, 4294967303ull};
    t.mixedGameTypeName = "HORSE";
    t.ipRestrictionMode = 'I';
    t.gpsRestrictionMode = 'L';
    t.chineseContinuousPlay = 'C';
    t.handForHandMode = 'H';
    t.needClubOwnerConfirm = true;
    t.clubId = 4294967298ull;
    t.clubBuyinCommission = 100;
    t.playingTimeLimitInLevels = 7;
    t.gameAnteType = 'D';
    t.mphTemplateTournamentId = 555ull;
    t.mphPeriodBetweenSubphases = 86400;
    t.mphPhaseNumber = 2;
    t.mphSubphaseNumber = 3;
    t.mphNumSubphases = 4;
    t.mphFinalTournamentId = 556ull;
    t.mphSubphasesFinalDate = "2026-12-24 20:00:00";
    t.mphStackAdvancementType = 1;
    t.prizeTableName = "Top15";
    t.tokenPrizeMoneyType = 'K';
    t.tokenPrizeAmount = 40;
    t.tokenPrizeTicketPrice = 50;
    t.ticketDistribution = 'G';
    t.ticketPrice = 11000;
    t.rabbitHuntingAllowed = true;
    t.rabbitHuntingPrice = 5;
    t.shadowCopyPrizePool = 1400000;
    t.prize2MoneyType = 'T';
    t.prize2 = -3;
    t.bountyPrizePool = 375000;
    t.unregisterDisabledPeriod = 300;
    t.numPrizePlaces = 15;
    t.numUniquePlayers = 130;
    t.remainingPlayersToSuspend = 9;
    t.numLevelsToSuspend = 12;
    t.resumeDate = "2026-12-21 18:00:00";
    t.callBreakNumRounds = 5;
    t.callBreakSecondWinnerPrizePart = 0.125;
    t.balanced = 1;
    t.templateTournamentId = 4294967299ull;
    t.creatorEntryFeePart = 0.5;
    t.numRoundsToChangeGameTypeForMixed = 8;
    t.maxEarlyBirdsPlayers = 50;
    t.bombPotMode = 1;
    t.bombPotEveryMinHands = 10;
    t.bombPotEveryMaxHands = 20;
    t.bombPotMinAnte = 100;
    t.bombPotMaxAnte = 400;
    t.bombPotMinPlayers = 3;
    t.minPartOfPlayersToFinish = 0.75;
    t.isUseMaxBetThreshold = true;
    t.maxBetThreshold = 1000000;
    t.destPrizeMoneyType = 'E';
    t.spinMultiplier = 10;
    t.explicitlySetImageCollectionId = 4294967310ull;
    t.explicitlySetFinalImageCollectionId = 12ull;
    t.setAttribute("UseLateRegisteringForSitAndGo", "1");
}

inline CTournamentInfo fullTournament()
{
    CTournamentInfo t;
    fillTournament(t);
    return t;
}

inline CTournamentInfoEx fullTournamentEx()
{
    CTournamentInfoEx t;
    fillTournament(t);
    t.lastEvent = "2026-12-20 18:30:00";
    t.playingTime = 3300;
    t.breakTime = 300;
    t.regularPeriod = 7;
    t.startFunds = 20000;
    t.sngCancelDate = "2026-12-20 19:00:00";
    t.parentTournamentId = 4294967297ull;
    t.numSelectedPlayers = 6;
    t.creatorId = 301;
    t.minPlayerLevel = 4294967300ull;
    t.prize2Players = 5;
    t.numPrize2PlayersByPrizePoolFactor = 6;
    t.numPrize2PlayersWithGrantTicket = 7;
    t.prize2GrantTicketTemplateId = 302;
    t.prize2Distribution = 'G';
    t.chatRestrictions = -2;
    t.comment = "welcome";
    t.tag = "vip";
    t.requirePlayerTag = true;
    t.startingBlindAmount = 20;
    t.blindIncreaseCoeff = 3;
    t.numRebuyAllowed = 2;
    t.rebuyHiChipsAmountThreshold = 10000;
    t.rebuyChipsAmount = 15000;
    t.rebuyChipsCost = 5000;
    t.addonTimeLimit = 60;
    t.addonChipsAmount = 30000;
    t.addonChipsCost = 6000;
    t.finishLRAfterFPLT = false;
    t.finishLRAfterBubble = true;
    t.levelTableName = "Turbo";
    t.specialPrizeDescription = "a watch";
    t.sharedPrizeType = 'I';
    t.playingTimeoutPrizeType = 'E';
    t.ownerId = 303;
    t.ownerGuaranteedPrizeTransactionId = 304;
    t.ownerPrize2TransactionId = 305;
    t.lstBegDate = "2026-12-01 00:00:00";
    t.lstEndDuration = -60;
    t.lstCancelDuration = 120;
    t.spinTotalPrizeAmount = 90000;
    t.rebuyFee = 500;
    t.addonFee = 600;
    t.rummyCardsOnHand = 10;
    t.rummyNumDeals = 3;
    t.numDecks = 2;
    t.mphInitialLevel = 4;
    t.networkRebuyFeePart = 0.1;
    t.networkAddonFeePart = 0.2;
    t.networkReentryFeePart = 0.3;
    t.level = 12;
    t.prize2GrantTicketPrice = 1100;
    t.spinSelectedPrizeItemIndex = 3;
    t.shootoutRoundNumber = 2;
    t.currentLevelTime = 480;
    t.sharedPrizeCalculatedOnCompleteAfterAddonPauseByTD = true;
    t.switchToSharePrizeDistribution = true;
    t.usedSharedPrizeType = 'P';
    t.isTerminating = true;
    t.minCash = 1000;
    t.maxCash = 90000;
    t.avgCash = 21000;
    t.numberOfRebuyMade = 31;
    t.numberOfAddonMade = 41;
    t.numTables = 16;
    t.prizePaidAmount = 70000;
    t.prize2PaidAmount = 80000;
    t.nextPlacePrize = 12000;
    t.nextPlacePrize2 = 13000;
    t.nextPrizeStep = 14000;
    t.nextPrize2Step = 15000;
    t.placeForNextPrizeStep = 15;
    t.placeForNextPrize2Step = 20;
    t.playerPlace = 33;
    t.playerPlaceTo = 34;
    t.playerExpectedPlace = 40;
    t.playerEntryCnt = 2;
    t.creatorName = "Ann";
    t.creatorAvatarId = 4294967311ull;
    t.extraBuyIn = 250;
    t.virtualPrizePool = 350;
    return t;
}

inline CPlayerInTournamentInfo fullPlayer()
{
    CPlayerInTournamentInfo p;
    p.playerInTournamentId = 4294967401ull;
    p.playerId = 4294967402ull;
    p.tournamentId = 4294967403ull;
    p.playerEntryIdx = 2;
    p.entryCnt = 3;
    p.playerNick = "shark";
    p.playerLevel = 4294967404ull;
    p.outLevel = 9;
    p.cash = 123456;
    p.place = 4;
    p.placeTo = 5;
    p.participated = true;
    p.playerRate = 77;
    p.tableId = 4294967405ull;
    p.extraBuyIn = 10;
    p.rebuyFee = 11;
    p.addonFee = 12;
    p.numberRebuy = 1;
    p.numberAddon = 1;
    p.mainPrizeAmount = 50000;
    p.secondPrizeAmount = 6000;
    p.expectedPlace = 6;
    p.expectedPlaceTo = 7;
    p.withTicket = true;
    p.pro = true;
    p.proColor = 0x00FF00;
    p.satelliteId = 4294967406ull;
    p.displayName = "Shark";
    p.playerCountryId = 49;
    p.playerName = "Sam";
    p.playerFamilyName = "Stone";
    p.tableIdAtLeavingTournament = 4294967407ull;
    p.wonTicket = true;
    p.avatar = 4294967408ull;
    p.gender = 'M';
    p.entryFeeTransactionId = 4294967409ull;
    p.secondEntryFeeTransactionId = 4294967410ull;
    p.creatorEntryFeeTransactionId = 4294967411ull;
    p.wonGrantTicket = true;
    p.wonTokenPrize = true;
    p.secondPrizeWonGrantTicket = true;
    p.bounty = true;
    p.tournamentKnockout = true;
    p.bntyKnockoutReward = 300;
    p.bntyPrize = 400;
    p.isRabbitHuntingPurchased = true;
    p.shootoutRoundNumber = 2;
    p.endingFunds = 98765;
    p.subphaseWin = true;
    p.initialFundsForShow = 20000;
    p.sumHands = 321;
    p.registeredStamp = "2026-12-20 17:55:00";
    p.isp = true;
    p.spt = 'S';
    p.testUser = true;
    p.srcCurrencyId = 4294967412ull;
    p.paymentClubId = 4294967413ull;
    p.setAttribute("tag2", "gold");
    return p;
}

} // namespace Poker::test
