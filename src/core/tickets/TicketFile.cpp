#include "tickets/TicketRecord.h"
