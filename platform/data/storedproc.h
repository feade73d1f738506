#pragma once
// The stored-procedure object: calls a procedure or function by name with IN, OUT and IN OUT
// parameters, in the order they were created, and a function result (a parameter of direction
// Result). After execProc() the OUT parameters hold what the routine left in them.

#include "platform/data/param.h"
#include "platform/data/zorda_data_export.h"

#include <memory>

namespace zorda::data {

class Connection;
class Result;

class ZORDA_DATA_EXPORT StoredProc {
 public:
  explicit StoredProc(Connection* connection = nullptr);
  ~StoredProc();

  Connection* connection() const { return connection_; }
  void setConnection(Connection* c);
  QString procedureName() const { return name_; }
  void setProcedureName(const QString& name);  // "ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"

  Params& params() { return *params_; }
  Param& paramByName(const QString& name) { return params_->paramByName(name); }

  // The anonymous block that calls the routine (what execProc runs).
  QString callText() const;
  void execProc();

 private:
  Connection* connection_ = nullptr;
  QString name_;
  std::unique_ptr<Params> params_;
};

}  // namespace zorda::data
