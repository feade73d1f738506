/*
 * Links customers in bulk, or a single one, to the agent loaded in F_Entidade2_Representante. The
 * radio group picks one of five modes; the first four open one number field with its lookup, and 0
 * in a field stands for not given. Leaving a field, or picking from its lookup, runs the same
 * check against the agent's regions and shows the name found. OK refuses a missing number, runs
 * one PL/SQL block that inserts and commits the links, and then reloads the agent form's
 * portfolio. That form must therefore exist, with its agent row open, before this one is used.
 */
#include "entities/salesagent/U_Entidade2_Representante_Adiciona_Cliente.h"

#include "entities/salesagent/U_Entidade2_Representante.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;

LibraryGlobal<TF_Entidade2_Representante_Adiciona_Cliente> F_Entidade2_Representante_Adiciona_Cliente;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// A customer counts as blocked while its latest block-history row is "B".
const char* const kNaoBloqueado =
    " AND NVL((SELECT H.TIPO FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
    " AND H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2"
    " WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE)), '-') <> 'B'"
    " AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.CLIENTE_REPRESENTANTE L WHERE L.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
    " AND L.CODIGO_REPRESENTANTE = :C)";

// Tail shared by both cursor blocks: it closes the SELECT opened by FOR X IN and inserts one link
// per customer found. The COMMIT stands inside the loop, so a failure at the third customer keeps
// the first two links, and it also commits whatever else is pending on the same connection.
const char* const kInsereEConfirma =
    ") LOOP INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
    " VALUES (ZORDA_FIN.SQ_CLIENTE_REPRESENTANTE.NEXTVAL, X.CODIGO_CLIENTE, :C); COMMIT; END LOOP; END;";

// The customers of the agent's regions (of one region, of one sector when not 0).
QString blocoRegioes() {
  // Each filter switches itself off at 0, so one statement serves three modes: region 12 runs with
  // R = 12 and S = 0, sector 7 with R = 0 and S = 7, and all regions with both 0. EXISTS instead
  // of a join yields each customer once even when several region links match. Links whose key is
  // not above 0 do not count.
  return QStringLiteral("BEGIN FOR X IN (SELECT C.CODIGO_CLIENTE FROM ZORDA_FIN.CLIENTE C WHERE EXISTS (SELECT 1"
                        " FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR JOIN ZORDA_FIN.REGIAO_VENDA RV"
                        " ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA WHERE RR.CODIGO_REPRESENTANTE = :C"
                        " AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0 AND RR.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA"
                        " AND (:R = 0 OR RV.SEQUENCIAL_REGIAO_VENDA = :R) AND (:S = 0 OR RV.SEQUENCIAL_SETOR_VENDA = :S))") +
         t(kNaoBloqueado) + QStringLiteral(" ORDER BY C.CODIGO_CLIENTE") + t(kInsereEConfirma);
}

// The customers of another agent, in this agent's regions.
QString blocoAgente() {
  // Two separate conditions: the customer is linked to agent :A, whatever the state of that link,
  // and its region belongs to agent :C. A customer of :A outside the regions of :C is left out.
  return QStringLiteral("BEGIN FOR X IN (SELECT C.CODIGO_CLIENTE FROM ZORDA_FIN.CLIENTE C WHERE EXISTS (SELECT 1"
                        " FROM ZORDA_FIN.CLIENTE_REPRESENTANTE O WHERE O.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
                        " AND O.CODIGO_REPRESENTANTE = :A) AND EXISTS (SELECT 1 FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR"
                        " WHERE RR.CODIGO_REPRESENTANTE = :C AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0"
                        " AND RR.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA)") +
         t(kNaoBloqueado) + QStringLiteral(" ORDER BY C.CODIGO_CLIENTE") + t(kInsereEConfirma);
}

void executa(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [n, v] : params)
    q.paramByName(QLatin1String(n)).setValue(v);
  q.execSql();
}

}  // namespace

TF_Entidade2_Representante_Adiciona_Cliente::TF_Entidade2_Representante_Adiciona_Cliente(TComponent* owner)
    : TDetail_Form(owner, QStringLiteral("F_Entidade2_Representante_Adiciona_Cliente")) {
  setCaption(QStringLiteral("Adiciona Cliente"));
  setPosition(TPosition::poScreenCenter);
  auto* g = new QGridLayout(ClientArea);
  rgModo = new TRadioGroup(this, ClientArea, QStringLiteral("rgModo"));
  rgModo->setItems({t("Região de Venda"), t("Setor de Entrega"), t("Agente"), t("Cliente"), t("Todos")});
  rgModo->OnClick = [this](TComponent* s) { rgModoClick(s); };
  g->addWidget(rgModo, 0, 0, 4, 1);
  const auto linha = [&](int i, const char* nome, TEdit*& e, TSpeedButton*& b, TLabel*& l, std::function<bool()> saida) {
    e = new TEdit(this, ClientArea, QStringLiteral("edt") + QLatin1String(nome));
    b = new TSpeedButton(this, ClientArea, QStringLiteral("sb") + QLatin1String(nome), QStringLiteral("..."));
    l = new TLabel(this, ClientArea, QStringLiteral("lbl") + QLatin1String(nome), QStringLiteral("-"));
    e->OnExit = [saida](TComponent*) { saida(); };
    TSpeedButton* botao = b;
    // F3 opens the lookup as the button does. The key is set to 0 first so that it is not handled
    // a second time.
    e->OnKeyDown = [botao](TComponent*, int& k, Qt::KeyboardModifiers) {
      if (k == zorda::ui::VK_F3 && botao->isEnabled()) {
        k = 0;
        botao->Click();
      }
    };
    TEdit* campo = e;
    b->OnClick = [this, campo, botao, saida](TComponent*) {
      if (!botao->isEnabled())
        return;
      const QVariant v = pesquisa(campo);
      if (v.isNull() || v.toString().isEmpty())
        return;
      campo->setText(v.toString());
      // Runs the check by hand, because it is what turns the number just written into the name on
      // the label.
      saida();
    };
    g->addWidget(e, i, 1);
    g->addWidget(b, i, 2);
    g->addWidget(l, i, 3);
  };
  // Rows 0 to 3 follow the values of Modo, and the arrays in rgModoClick use the same order; a new
  // mode with a field has to keep the three in step.
  linha(0, "Regiao", edtRegiao, sbRegiao, lblRegiao, [this] { return edtRegiaoExit(); });
  linha(1, "Setor", edtSetor, sbSetor, lblSetor, [this] { return edtSetorExit(); });
  linha(2, "Agente", edtAgente, sbAgente, lblAgente, [this] { return edtAgenteExit(); });
  linha(3, "Cliente", edtCliente, sbCliente, lblCliente, [this] { return edtClienteExit(); });
  B_OK->OnClick = [this](TComponent* s) { B_OKClick(s); };
  rgModo->setItemIndex(Todos);
}

void TF_Entidade2_Representante_Adiciona_Cliente::FormShow(TComponent*) {
  rgModo->setItemIndex(Todos);
  // Called outright so that a form shown again starts with every number at 0, without relying on
  // the index change to raise the click.
  rgModoClick(rgModo);
}

void TF_Entidade2_Representante_Adiciona_Cliente::rgModoClick(TComponent*) {
  TEdit* const campos[] = {edtRegiao, edtSetor, edtAgente, edtCliente};
  TSpeedButton* const botoes[] = {sbRegiao, sbSetor, sbAgente, sbCliente};
  TLabel* const nomes[] = {lblRegiao, lblSetor, lblAgente, lblCliente};
  for (int i = 0; i < 4; ++i) {
    campos[i]->setText(QStringLiteral("0"));
    campos[i]->setEnabled(false);
    botoes[i]->setEnabled(false);
    nomes[i]->setText(QStringLiteral("-"));
  }
  const int m = rgModo->ItemIndex();
  if (m >= 0 && m < 4) {
    campos[m]->setEnabled(true);
    botoes[m]->setEnabled(true);
  }
}

double TF_Entidade2_Representante_Adiciona_Cliente::numeroDe(const TEdit* e) const {
  bool ok = false;
  // The C number format applies here: " 15 " gives 15, while an empty text or "12,5" gives 0 and
  // so counts as not given.
  const double v = e->Text().trimmed().toDouble(&ok);
  return ok ? v : 0;  // not a number reads as 0
}

// Reads the code from the agent form's open row on each call, so it follows the agent loaded
// there. A null code becomes 0, which keeps the comparisons in the queries numeric; with a null, a
// test such as <> :C would match no row.
static QVariant codigoAgente() {
  const QVariant c = F_Entidade2_Representante->Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value();
  return c.isNull() ? QVariant(0) : c;
}

// The field's lookup: the regions and sectors in the first-series dialog, the agents and customers
// in the second-series one; every value bound.
QVariant TF_Entidade2_Representante_Adiciona_Cliente::pesquisa(TEdit* campo) {
  const QVariant agente = codigoAgente();
  if (campo == edtRegiao || campo == edtSetor) {
    F_PesquisaGlobal->Query.close();
    // DISTINCT is needed for the sectors: an agent with regions 30 and 31 of sector 3 would
    // otherwise see sector 3 twice.
    F_PesquisaGlobal->Query.sql().setText(
        campo == edtRegiao
            ? t("SELECT RV.SEQUENCIAL_REGIAO_VENDA \"Código\", RV.NOME \"Descrição\" FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR"
                " JOIN ZORDA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
                " WHERE RR.CODIGO_REPRESENTANTE = :C ORDER BY RV.SEQUENCIAL_REGIAO_VENDA")
            : t("SELECT DISTINCT S.SEQUENCIAL_SETOR_VENDA \"Código\", S.NOME \"Descrição\" FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR"
                " JOIN ZORDA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
                " JOIN ZORDA_FIN.SETOR_VENDA S ON S.SEQUENCIAL_SETOR_VENDA = RV.SEQUENCIAL_SETOR_VENDA"
                " WHERE RR.CODIGO_REPRESENTANTE = :C AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0 ORDER BY 1"));
    F_PesquisaGlobal->Query.paramByName(QStringLiteral("C")).setValue(agente);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    return F_PesquisaGlobal->Open();
  }
  // The agents offered share at least one region with this agent, which is itself excluded. The
  // customers offered lie in its regions and have no link to it yet, in whatever state.
  const QString sql =
      campo == edtAgente
          ? t("SELECT R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIN.REPRESENTANTE R"
              " WHERE R.CODIGO_REPRESENTANTE <> :C AND EXISTS (SELECT 1 FROM ZORDA_FIN.REGIAO_REPRESENTANTE O"
              " JOIN ZORDA_FIN.REGIAO_REPRESENTANTE M ON M.SEQUENCIAL_REGIAO_VENDA = O.SEQUENCIAL_REGIAO_VENDA"
              " WHERE O.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND M.CODIGO_REPRESENTANTE = :C)")
          : t("SELECT C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ/CPF\" FROM ZORDA_FIN.CLIENTE C"
              " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIN.CLIENTE_REPRESENTANTE L WHERE L.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
              " AND L.CODIGO_REPRESENTANTE = :C) AND EXISTS (SELECT 1 FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR"
              " WHERE RR.CODIGO_REPRESENTANTE = :C AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0"
              " AND RR.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA)");
  return F_PesquisaGlobal5->Open(sql, {{QStringLiteral("C"), agente}}, 1, 2, 3, pgWordSearch);
}

// Common check behind the four exits. The SQL must use :C for the agent and :V for the number, and
// return the name as its first column; no row means the agent may not take that value. Returns
// false only after telling the user.
bool TF_Entidade2_Representante_Adiciona_Cliente::confere(TEdit* e, TLabel* nome, const QString& sql, const char* invalido) {
  const double v = numeroDe(e);
  // 0 is not an error while the user moves between fields; OK is where a missing number is
  // refused.
  if (v == 0)
    return true;
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  q.paramByName(QStringLiteral("C")).setValue(codigoAgente());
  q.paramByName(QStringLiteral("V")).setValue(v);
  q.open();
  if (q.isEmpty()) {
    MessageDlg(t(invalido), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    if (e->isEnabled() && e->isVisible())
      e->setFocus();
    return false;
  }
  nome->setText(q.field(0).asString());
  return true;
}

bool TF_Entidade2_Representante_Adiciona_Cliente::edtRegiaoExit() {
  return confere(edtRegiao, lblRegiao,
                 QStringLiteral("SELECT RV.NOME FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR JOIN ZORDA_FIN.REGIAO_VENDA RV"
                                " ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
                                " WHERE RR.CODIGO_REPRESENTANTE = :C AND RR.SEQUENCIAL_REGIAO_VENDA = :V"),
                 "Região de Venda Inválida!");
}

bool TF_Entidade2_Representante_Adiciona_Cliente::edtSetorExit() {
  return confere(edtSetor, lblSetor,
                 QStringLiteral("SELECT S.NOME FROM ZORDA_FIN.SETOR_VENDA S WHERE S.SEQUENCIAL_SETOR_VENDA = :V AND EXISTS (SELECT 1"
                                " FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR JOIN ZORDA_FIN.REGIAO_VENDA RV"
                                " ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA WHERE RR.CODIGO_REPRESENTANTE = :C"
                                " AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0 AND RV.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA)"),
                 "Setor de Entrega Inválido!");
}

// M is this agent's region link and O the other agent's; joining them on the region finds a shared
// one. The agent's own code is refused.
bool TF_Entidade2_Representante_Adiciona_Cliente::edtAgenteExit() {
  return confere(edtAgente, lblAgente,
                 QStringLiteral("SELECT R.RAZAO_SOCIAL FROM ZORDA_FIN.REPRESENTANTE R WHERE R.CODIGO_REPRESENTANTE = :V"
                                " AND R.CODIGO_REPRESENTANTE <> :C AND EXISTS (SELECT 1 FROM ZORDA_FIN.REGIAO_REPRESENTANTE O"
                                " JOIN ZORDA_FIN.REGIAO_REPRESENTANTE M ON M.SEQUENCIAL_REGIAO_VENDA = O.SEQUENCIAL_REGIAO_VENDA"
                                " WHERE O.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND M.CODIGO_REPRESENTANTE = :C)"),
                 "Representante Inválido!");
}

bool TF_Entidade2_Representante_Adiciona_Cliente::edtClienteExit() {
  return confere(edtCliente, lblCliente,
                 QStringLiteral("SELECT C.RAZAO_SOCIAL FROM ZORDA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :V AND EXISTS (SELECT 1"
                                " FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR WHERE RR.CODIGO_REPRESENTANTE = :C"
                                " AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0 AND RR.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA)"),
                 "Cliente Inválido!");
}

void TF_Entidade2_Representante_Adiciona_Cliente::B_OKClick(TComponent*) {
  const int m = rgModo->ItemIndex();
  // Shows the text and returns true so that it can end an && chain: with mode Cliente and number 0
  // the message appears and the whole condition becomes true, which leaves the form open. Just one
  // mode holds at a time, so at most one message is shown.
  const auto falta = [](const char* texto) {
    MessageDlg(t(texto), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return true;
  };
  if ((m == Cliente && numeroDe(edtCliente) == 0 && falta("Cliente não Informado!")) ||
      (m == RegiaoVenda && numeroDe(edtRegiao) == 0 && falta("Região de Venda não Informada!")) ||
      (m == SetorEntrega && numeroDe(edtSetor) == 0 && falta("Setor de Entrega não Informado!")) ||
      (m == Agente && numeroDe(edtAgente) == 0 && falta("Agente não Informado!")))
    return;
  const QVariant agente = codigoAgente();
  if (m == RegiaoVenda || m == SetorEntrega || m == Todos)
    executa(blocoRegioes(), {{"C", agente}, {"R", m == RegiaoVenda ? numeroDe(edtRegiao) : 0.0},
                             {"S", m == SetorEntrega ? numeroDe(edtSetor) : 0.0}});
  else if (m == Agente)
    executa(blocoAgente(), {{"C", agente}, {"A", numeroDe(edtAgente)}});
  else if (m == Cliente)
    executa(QStringLiteral("BEGIN INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE,"
                           " CODIGO_REPRESENTANTE) VALUES (ZORDA_FIN.SQ_CLIENTE_REPRESENTANTE.NEXTVAL, :K, :C); COMMIT; END;"),
            {{"C", agente}, {"K", numeroDe(edtCliente)}});
  // Reached only when the block raised nothing. The portfolio is read again while this form is
  // still open, so the new links are there as soon as it closes.
  F_Entidade2_Representante->AbreClientes();
  setModalResult(mrOk);
}

}  // namespace zorda::entities
