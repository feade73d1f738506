#pragma once
// The library's data module: the database component "Data_Base" every query of the library names,
// and the interface-language dispatcher. At DBSync the component adopts the host's connection
// (no after-connect set-up then); when it connects by itself, Database1AfterConnect enables the
// role, sets the NLS and the company.

#include "framework/zorda_framework_export.h"
#include "platform/data/connection.h"
#include "platform/ui/component.h"

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT TDataModule_Library : public ui::TComponent {
 public:
  explicit TDataModule_Library(ui::TComponent* owner);
  ~TDataModule_Library() override;
  const char* className() const override { return "TDataModule_Library"; }

  zorda::data::Connection Database1;
  ui::TsiLangDispatcher& siLangDispatcher_Main();

  void DataModuleCreate(ui::TComponent* Sender);
  void Database1AfterConnect(zorda::data::Connection& connection);
  void SetEmpresa(double empresa);
};

// The library's singleton (one per library, see ui::LibraryGlobal).
extern ZORDA_FRAMEWORK_EXPORT ui::LibraryGlobal<TDataModule_Library> DataModule_Library;

}  // namespace zorda::framework
