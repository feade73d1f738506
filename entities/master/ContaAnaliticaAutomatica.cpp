/*
 * Lets a role form create its analytic account automatically, with the role's package, columns and
 * wording taken from Papel. Mostra decides from the accounting parameters whether the panel
 * appears, and Prepara locks it once the row has an account. The user types a synthetic account or
 * picks one through Pesquisa, and Saida checks it and shows its description. Confirma asks the
 * questions and Insere runs the database routine; neither calls the other, so the caller has to
 * run them in that order. The chosen account is held nowhere but in the edit's text, which
 * ContaSintetica reads each time.
 */
#include "entities/master/ContaAnaliticaAutomatica.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/U_ZORDA.h"
#include "framework/DataModule_Library.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/dataerror.h"
#include "platform/data/query.h"
#include "platform/ui/messages.h"

namespace zorda::entities {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::Query;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Runs a one-value query and returns the first column of the first row. No row gives an invalid
// QVariant, which converts to 0 or an empty string, so the callers' comparisons come out false
// without a separate check.
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

// The companies of the current one's group unless the role names its own: itself and the head company
// it is a branch of.
const char kGrupoEmpresaPadrao[] =
    "(P.CODIGO_EMPRESA = :EMPRESA OR P.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F"
    " WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// Turns a one-letter classification type into the word shown in messages; an unknown letter gives
// an empty label.
const char* rotuloTipo(const QString& tipo) {
  if (tipo == QLatin1String("D")) return "Despesas";
  if (tipo == QLatin1String("R")) return "Receitas";
  if (tipo == QLatin1String("C")) return "Custo";
  if (tipo == QLatin1String("A")) return "Ativo";
  if (tipo == QLatin1String("P")) return "Passivo";
  return "";
}

const QColor kBranco(Qt::white);

// A role's own condition must use the alias P and no parameter other than :EMPRESA, because the
// queries below declare that alias and bind that name. With the default and company 12 as a branch
// of 10, the parameter rows of both 12 and 10 count.
QString grupoEmpresa(const TPapelContaAnalitica& papel) {
  return papel.GrupoEmpresa.isEmpty() ? QLatin1String(kGrupoEmpresaPadrao) : papel.GrupoEmpresa;
}
const QColor kCinza(0xF0, 0xF0, 0xF0);

}  // namespace

void TContaAnaliticaAutomatica::VerificaContas(double CodigoEmpresa) const {
  Query q(&DataModule_Library->Database1);
  // POSSUI_FILHOS = 0 keeps last-level accounts. The table name is put in as text since a name
  // cannot be a bind parameter. EMPRESA = 0 switches the company filter off, so accounts of any
  // company count.
  q.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL C WHERE NVL(C.ATIVA, 0) = 1"
                                 " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
                                 " AND EXISTS (SELECT 1 FROM %1 CC WHERE CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)"
                                 " AND (:EMPRESA = 0 OR C.CODIGO_EMPRESA = :EMPRESA)")
                      .arg(Papel.TabelaContas));
  q.paramByName(QStringLiteral("EMPRESA")).setValue(CodigoEmpresa);
  q.open();
  // Informs and returns normally; nothing here stops the caller's lookup.
  if (q.isEmpty() || q.fields().at(0)->asInteger() <= 0)
    MessageDlg(t("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba \"Contas de Entidades\"."),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

// One company of the group with both flags on is enough. If 12 is a branch of 10 and only 10 has
// them set, the count is 1 and the result true. A null flag counts as off.
bool TContaAnaliticaAutomatica::Utiliza(double CodigoEmpresa) const {
  return valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.PARAMETROS P WHERE NVL(P.%1, 0) = 1"
                              " AND NVL(P.UTILIZA_CONTAS_ANALITICAS, 0) = 1 AND ")
                       .arg(Papel.ColunaCriar) +
                   grupoEmpresa(Papel),
               {{"EMPRESA", CodigoEmpresa}})
             .toInt() > 0;
}

bool TContaAnaliticaAutomatica::ExisteContaContabil(double CodigoEmpresa, double Codigo) const {
  // For the customer role this reads SELECT
  // ZORDA_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_CONTABIL_CLIENTE(:EMPRESA, :CODIGO) FROM DUAL.
  // Just the answer "S" is true; a null or any other text is false.
  return valor(QStringLiteral("SELECT %1.EXISTE_CONTA_CONTABIL_%2(:EMPRESA, :CODIGO) FROM DUAL").arg(Papel.Pacote, Papel.Sufixo),
               {{"EMPRESA", CodigoEmpresa}, {"CODIGO", Codigo}})
             .toString() == QLatin1String("S");
}

bool TContaAnaliticaAutomatica::ExisteContaVinculada(double CodigoEmpresa, double Codigo) const {
  // Unlike the function above, this name carries no role suffix, so every role's package must
  // offer it under the same name.
  return valor(QStringLiteral("SELECT %1.EXISTE_CONTA_VINCULADA(:EMPRESA, :CODIGO) FROM DUAL").arg(Papel.Pacote),
               {{"EMPRESA", CodigoEmpresa}, {"CODIGO", Codigo}})
             .toString() == QLatin1String("S");
}

bool TContaAnaliticaAutomatica::ValidaTipo(const QString& TipoClassificacao, double CodigoEmpresa) const {
  // GROUP BY folds the companies of the group that share a type into one row.
  const QVariant configurado =
      valor(QStringLiteral("SELECT P.%1 FROM ZORDA_FIS.PARAMETROS P WHERE NVL(P.%2, 0) = 1 AND NVL(P.UTILIZA_CONTAS_ANALITICAS, 0) = 1 AND ")
                    .arg(Papel.ColunaTipo, Papel.ColunaCriar) +
                grupoEmpresa(Papel) + QStringLiteral(" GROUP BY P.%1").arg(Papel.ColunaTipo),
            {{"EMPRESA", CodigoEmpresa}});
  // With no type configured there is nothing to compare, so any account type passes.
  if (configurado.isNull() || configurado.toString() == TipoClassificacao)
    return true;
  // If "D" is configured and an account of type "A" is given, the message names "Ativo" first and
  // "Despesas" as the parametrised type. The warning is shown here, so callers need not add their
  // own.
  MessageDlg(t("Atenção! O Tipo da Conta Sintética Informada \"") + t(rotuloTipo(TipoClassificacao)) +
                 t("\" não é o mesmo tipo de conta parametrizado em Parâmetros Contábil, ") +
                 t("Aba Contas Contábeis/Conta Analítica Automática/") + Papel.Papel + QStringLiteral(" \"") +
                 t(rotuloTipo(configurado.toString())) + QStringLiteral("\"."),
             TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  return false;
}

void TContaAnaliticaAutomatica::Mostra(double CodigoEmpresa, double Codigo) {
  const bool usa = Utiliza(CodigoEmpresa);
  Painel->setVisible(usa);
  // A hidden panel is not prepared, which spares the database call in Prepara.
  if (usa)
    Prepara(CodigoEmpresa, Codigo);
}

void TContaAnaliticaAutomatica::Prepara(double CodigoEmpresa, double Codigo) {
  // Cleared before the check, so the account typed for a previous row never carries over, even
  // when the edit ends up locked.
  Edt_ContaSintetica->setText(QString());
  Lbl_ContaAnalitica->setCaption(QString());
  const bool livre = !ExisteContaContabil(CodigoEmpresa, Codigo);
  Edt_ContaSintetica->setEnabled(livre);
  QPalette p = Edt_ContaSintetica->palette();
  // The background colour is set in both directions, as the same edit serves rows with and without
  // an account.
  p.setColor(QPalette::Base, livre ? kBranco : kCinza);
  Edt_ContaSintetica->setPalette(p);
  SpB_ContaSintetica->setEnabled(livre);
  SpB_ConfirmaContaAnalitica->setEnabled(livre);
}

void TContaAnaliticaAutomatica::Pesquisa() {
  TCampoCodigo::Foca(Edt_ContaSintetica);
  // The search form is shared, so its query is closed before its statement is replaced and every
  // setting used is assigned again.
  F_PesquisaGlobal->Query.close();
  // Offers active accounts that have children and whose type is configured for the group. The
  // group condition is joined on after arg(), so text inside it is never taken for a placeholder,
  // and the next literal closes the subquery's parenthesis.
  F_PesquisaGlobal->Query.sql().setText(
      QStringLiteral("SELECT DISTINCT C.DESCRICAO \"Descrição\", C.CONTA \"Conta\", C.CLASSIFICACAO \"Classificação\""
                     " FROM ZORDA_FIS.CONTA_CONTABIL C WHERE NVL(C.ATIVA, 0) = 1"
                     " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 1"
                     " AND C.TIPO_CLASSIFICACAO IN (SELECT P.%1 FROM ZORDA_FIS.PARAMETROS P"
                     " WHERE NVL(P.%2, 0) = 1 AND NVL(P.UTILIZA_CONTAS_ANALITICAS, 0) = 1 AND ")
              .arg(Papel.ColunaTipo, Papel.ColunaCriar) +
      grupoEmpresa(Papel) + QStringLiteral(") AND C.DESCRICAO LIKE :wordsearch ORDER BY C.CLASSIFICACAO"));
  F_PesquisaGlobal->Query.paramByName(QStringLiteral("EMPRESA")).setValue(RetornaEmpresa());
  // The second column, Conta, is the account number that Saida looks up.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  // Leaving the search without a choice keeps the edit and label as they were.
  if (!v.isValid() || v.isNull())
    return;
  Edt_ContaSintetica->setText(QString::number(v.toLongLong()));
  // Setting the text from code does not leave the edit, so the checks are run by hand to validate
  // the choice and show its description.
  Saida();
}

void TContaAnaliticaAutomatica::Saida() {
  // A blank edit is accepted, so the user can leave the field without choosing; Confirma is where
  // the account becomes required.
  if (Edt_ContaSintetica->text().trimmed().isEmpty()) {
    Lbl_ContaAnalitica->setCaption(QString());
    return;
  }
  // Ends Saida by raising the silent abort after clearing the label and returning the focus. The
  // checks below rely on it: they have no return of their own, and fields are read after the empty
  // test.
  const auto recusa = [this](const QString& texto) {
    if (!texto.isEmpty())
      MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Lbl_ContaAnalitica->setCaption(QString());
    TCampoCodigo::Foca(Edt_ContaSintetica);
    zorda::data::abortSilently();
  };
  Query c(&DataModule_Library->Database1);
  c.sql().setText(QStringLiteral("SELECT DESCRICAO, NVL(ATIVA, 0) ATIVA, TIPO_CLASSIFICACAO,"
                                 " ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) POSSUI_FILHOS"
                                 " FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"));
  c.paramByName(QStringLiteral("CONTA")).setValue(ContaSintetica());
  c.open();
  if (c.isEmpty())
    recusa(t("Atenção! Conta não cadastrada."));
  if (c.fieldByName(QStringLiteral("ATIVA")).asFloat() != 1)
    recusa(t("Atenção! Conta cadastrada e não ativa."));
  if (c.fieldByName(QStringLiteral("POSSUI_FILHOS")).asFloat() != 1)
    recusa(t("Atenção! A conta não é Sintética."));
  // ValidaTipo has already shown its warning, so the refusal is given no text and a second box is
  // avoided.
  if (!ValidaTipo(c.fieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).asString(), RetornaEmpresa().toDouble()))
    recusa(QString());
  Lbl_ContaAnalitica->setCaption(c.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

double TContaAnaliticaAutomatica::ContaSintetica() const {
  // Text that is not a number, such as "abc", becomes 0 and is then looked up as account 0.
  return zorda::rotinas::TextoParaValor(Edt_ContaSintetica->text(), 0);
}

void TContaAnaliticaAutomatica::Insere(double CodigoEmpresa, double Codigo) const {
  try {
    Query q(&DataModule_Library->Database1);
    // The COMMIT inside the block ends the whole transaction of this session, so earlier
    // uncommitted work on the same connection is committed too and the insertion cannot be rolled
    // back afterwards.
    q.sql().setText(QStringLiteral("BEGIN %1.insere_conta_analitica_%2(:codigo_empresa, :%3, :codigo_conta_sintetica); COMMIT; END;")
                        .arg(Papel.Pacote.toLower(), Papel.Sufixo.toLower(), Papel.ParametroCodigo));
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(CodigoEmpresa);
    // The same Papel.ParametroCodigo names the placeholder in the text and the parameter here,
    // codigo_cliente for a customer, so they cannot drift apart.
    q.paramByName(Papel.ParametroCodigo).setValue(Codigo);
    q.paramByName(QStringLiteral("codigo_conta_sintetica")).setValue(ContaSintetica());
    q.execSql();
  } catch (const zorda::data::DataError& e) {
    // Rethrown as an Error with the database text after a separator chosen by the role; the
    // success message below is then skipped.
    throw Error(t("Ocorreu erro ao incluir Conta Contábil Automaticamente ") + Papel.QuebraErro + e.text());
  }
  MessageDlg(t("Processo realizado com sucesso."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

bool TContaAnaliticaAutomatica::Confirma(double CodigoEmpresa, double Codigo) const {
  if (Edt_ContaSintetica->text().trimmed().isEmpty()) {
    MessageDlg(t("Conta Sintética não foi informada. Por Favor Verifique."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }
  if (MessageDlg(t("Deseja incluir Conta Contábil Automaticamente?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) !=
      mrYes)
    return false;
  // Short-circuits: with no linked account the answer is true at once, and the replacement
  // question appears only when there is one to replace.
  return !ExisteContaVinculada(CodigoEmpresa, Codigo) ||
         MessageDlg(t("Já existe Conta Contábil vinculada a este ") + Papel.Papel + t("! Deseja substituir?"), TMsgDlgType::mtConfirmation,
                    TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes;
}

}  // namespace zorda::entities
