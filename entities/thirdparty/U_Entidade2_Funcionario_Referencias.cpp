/*
 * Lays out the reference editor and binds its controls to the data source the caller passes, so
 * what is typed goes straight into the caller's dataset and the form keeps no copy. The
 * constructor does all the building; the destructor only keeps the global pointer from outliving
 * the form.
 */
#include "entities/thirdparty/U_Entidade2_Funcionario_Referencias.h"

#include "entities/master/ControlesDados.h"

#include <QGridLayout>

namespace zorda::entities {

LibraryGlobal<TF_Entidade2_Funcionario_Referencias> F_Entidade2_Funcionario_Referencias;

namespace {
QString t(const char* s) {
  return QString::fromUtf8(s);
}
}  // namespace

TF_Entidade2_Funcionario_Referencias::TF_Entidade2_Funcionario_Referencias(TComponent* owner,
                                                                           zorda::data::DataSource* referencias)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_Funcionario_Referencias")) {
  setCaption(t("Detalhes da Referência"));
  resize(520, 340);
  auto* g = new QGridLayout(ClientArea);
  const auto rotulo = [&](int linha, const char* texto) {
    g->addWidget(new TLabel(this, ClientArea, QString(), t(texto)), linha, 0);
  };
  // The key is shown read-only, as the list's insert handler draws it from a sequence.
  dbeCodigo = editDados(this, ClientArea, "dbeCodigo", referencias, "ID_FUNCIONARIO_REFERENCIA", true);
  rotulo(0, "Código");
  g->addWidget(dbeCodigo, 0, 1);
  dbeNome = editDados(this, ClientArea, "dbeNome", referencias, "NOME");
  rotulo(1, "Nome");
  g->addWidget(dbeNome, 1, 1, 1, 2);
  rgReferencia = new TDBRadioGroup(this, ClientArea, QStringLiteral("rgReferencia"), t("Tipo de Referência"));
  rgReferencia->setItems({QStringLiteral("Pessoal"), QStringLiteral("Comercial")});
  // Values pairs with the items by position: Pessoal stores P and Comercial stores C, the letters
  // the list's own description is worked out from.
  rgReferencia->Values = {QStringLiteral("P"), QStringLiteral("C")};
  rgReferencia->setDataSource(referencias);
  rgReferencia->setDataField(QStringLiteral("REFERENCIA"));
  g->addWidget(rgReferencia, 2, 0, 1, 3);
  dbeFone1 = editDados(this, ClientArea, "dbeFone1", referencias, "FONE1");
  dbeFone2 = editDados(this, ClientArea, "dbeFone2", referencias, "FONE2");
  dbeFone1->CharCase = TEditCharCase::ecUpperCase;
  dbeFone2->CharCase = TEditCharCase::ecUpperCase;
  rotulo(3, "Telefones");
  g->addWidget(dbeFone1, 3, 1);
  g->addWidget(dbeFone2, 3, 2);
  dbmObservacao = new TDBMemo(this, ClientArea, QStringLiteral("dbmObservacao"));
  dbmObservacao->setDataSource(referencias);
  dbmObservacao->setDataField(QStringLiteral("OBSERVACAO"));
  rotulo(4, "Observação");
  g->addWidget(dbmObservacao, 4, 1, 1, 2);
  // Typing starts at the name, since the code before it cannot be changed.
  FirstTabField = dbeNome;
}

TF_Entidade2_Funcionario_Referencias::~TF_Entidade2_Funcionario_Referencias() {
  // The global is cleared only when it still points here; a newer form stored in it must stay
  // reachable.
  if (F_Entidade2_Funcionario_Referencias == this) F_Entidade2_Funcionario_Referencias = nullptr;
}

}  // namespace zorda::entities
