#pragma once
// What the consent subsystem offers the others: the account-server protocol, the consent
// records of the main settings file, the start-up document-version fetch, the recorders the
// consent dialogs start and the pending-sync sweeper.
#include "consent/GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE.hpp"
#include "consent/GDPR_GET_IP_USER_VERSIONE_DOCUMENTI.hpp"
#include "consent/consent_recorders.hpp"
#include "consent/account_protocol.hpp"
#include "consent/consent_records.hpp"
