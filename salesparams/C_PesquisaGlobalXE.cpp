#include "salesparams/C_PesquisaGlobalXE.h"

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ZORDA7.h"

namespace zorda::salesparams {

ui::LibraryGlobal<TF_PesquisaGlobalXE> F_PesquisaGlobalXE;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(TComponent* owner)
    : TPesquisaBase(owner, QStringLiteral("F_PesquisaGlobalXE"),
                    {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"), QStringLiteral("="),
                     QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")},
                    true) {
  resize(506, 360);
  B_Localiza->setHint(QStringLiteral("Localiza um registro"));
  Pesquisar1->Caption = QStringLiteral("&Localizar");
  PesquisarEnter1->setName(QStringLiteral("Localizar1"));
  PesquisarEnter1->Caption = QStringLiteral("Localizar");
  Query.afterOpen = [this](zorda::data::DataSet&) { escondeRowid(); };
}

QString TF_PesquisaGlobalXE::emCaixa(const QString& texto, bool maiusculas) const {
  QString out = texto;
  for (QChar& c : out)
    c = maiusculas ? c.toUpper() : c.toLower();
  return out;
}

QVariant TF_PesquisaGlobalXE::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                                   const QString& OrderField) {
  return abreSegundaSerie(SQL, Global_Library ? &Global_Library->DBXConnection : nullptr, ResultField, DefaultField,
                          DefaultOperator, Style, OrderField);
}

void TF_PesquisaGlobalXE::FormShow(TComponent*) { focoSegundaSerie(); }

void TF_PesquisaGlobalXE::depoisDaPesquisa() { fechaComLinhaUnica(); }

// ------------------------------------------------------------------ code-field lookup

TCampoCodigoXE::TCampoCodigoXE() {
  DefaultOperator = 1;
  LimpaCodigoRecusado = true;
  InterrompeRecusa = true;
  EscreveSempre = true;
  F3SempreAbre = true;
  RetornaValor = [](const QString& Tabela, const QString& Campo, const QString& Chave, const QString& Condicao,
                    const QVariant& Valor) { return salesparams::RetornaValor(Tabela, Campo, Chave, Condicao, Valor); };
  AbrePesquisa = [](const QString& Sql, int ResultField, int DefaultField, int DefaultOperator) {
    return F_PesquisaGlobalXE->Open(Sql, ResultField, DefaultField, DefaultOperator, pgWordSearch, QString());
  };
}

namespace {

// The lookup as the editor's company lookups open it, over the demo companies.
const ui::ScreenRegistration registro({QStringLiteral("TF_PesquisaGlobalXE"), {}, {}, [](const QStringList&) {
                                         F_PesquisaGlobalXE->Open(QStringLiteral("SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Descrição\""
                                                                                 " FROM ZORDA_FIS.EMPRESA"),
                                                                  1, 2, 3, pgWordSearch);
                                       }});

}  // namespace

}  // namespace zorda::salesparams
