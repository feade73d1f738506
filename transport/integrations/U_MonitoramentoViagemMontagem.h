#pragma once
// The trip of one billed load as the trip-monitoring service takes it: the `Viagem` with one
// `Entrega` per delivery place (or per client without a place), the billed invoices of each stop and
// their lines, read by four queries on the library's connection "Data_Base". It only reads.

#include "platform/data/connection.h"
#include "platform/net/datacontract.h"

namespace zorda::transport::integrations {

namespace sql {
// The load with its company, parameters, sales region, the company's city, driver and weighing.
extern const char* const kViagemMonitoramento;
// The delivery stops of the load (or of its transhipment loads), one row per place or client.
extern const char* const kEntregasMonitoramento;
// The billed invoices of one stop.
extern const char* const kNotasMonitoramento;
// The lines of one invoice with the lot summary of its order.
extern const char* const kItensMonitoramento;
}  // namespace sql

// A sum with exactly one decimal digit and a point ("1234.6", "0.0").
QString FormataSomaMonitoramento(double soma);

// Fills the trip (created empty by the caller, who keeps it) from the load. Returns false, leaving
// the trip as it was, when the trip query finds no row. Database errors propagate.
bool MontaViagemMonitoramento(zorda::net::dc::DataObject& viagem, double sequencialRomaneio,
                              zorda::data::Connection* database);

}  // namespace zorda::transport::integrations
