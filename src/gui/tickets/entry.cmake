# Ticket entry: pages of six game fields, each field one painted widget.
target_sources(varnaplex_gui PRIVATE
    ${dir}/TicketEntryAccess.h
    ${dir}/TicketFieldBox.h ${dir}/TicketFieldBox.cpp
    ${dir}/TFEingabe.h ${dir}/TFEingabe.cpp
)
