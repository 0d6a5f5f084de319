#pragma once
// What the consent subsystem offers the others: the account-server protocol, the consent
// records of the main settings file and the start-up document-version fetch.
#include "consent/GDPR_GET_IP_USER_VERSIONE_DOCUMENTI.hpp"
#include "consent/account_protocol.hpp"
#include "consent/consent_records.hpp"
