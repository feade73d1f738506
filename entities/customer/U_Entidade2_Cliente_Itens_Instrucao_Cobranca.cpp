/*
 * Edits one collection instruction of the customer through three edits bound to the customer
 * form's own query, so what is typed goes straight to the row behind that form's grid. The exit
 * step registered for the instruction code refreshes the description and then sets whether the
 * complement can be typed. Showing the form makes the same complement decision, for a row that
 * already has its code.
 */
#include "entities/customer/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "framework/U_ZORDA.h"

namespace zorda::entities {

using zorda::framework::TCampoCodigo;

TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(TComponent* owner)
    : TEditorListaCliente(owner, QStringLiteral("F_Entidade2_Cliente_Itens_Instrucao_Cobranca")) {
  setCaption(QString::fromUtf8("Itens das Instruções de Cobrança"));
  resize(560, 160);
  // The cast is unchecked: owner must be a TF_Entidade2_Cliente, which holds the query and data
  // source used below.
  auto* f = static_cast<TF_Entidade2_Cliente*>(owner);
  Lista = &f->Q_Instrucao_Cliente;
  auto* ds = &f->DS_Instrucao_Cliente;
  auto* g = new QGridLayout(ClientArea);
  edtInstrucao = editRotulado(this, ClientArea, g, 0, ds, "Instrução", "edtInstrucao", "CODIGO_INSTRUCAO_COBRANCA");
  sbInstrucao = new TSpeedButton(this, ClientArea, QStringLiteral("sbInstrucao"), QStringLiteral("..."));
  g->addWidget(sbInstrucao, 0, 2);
  txtInstrucao = editRotulado(this, ClientArea, g, 1, ds, "Descrição", "txtInstrucao", "DESCRICAO", true);
  edtComplemento = editRotulado(this, ClientArea, g, 2, ds, "Complemento", "edtComplemento", "COMPLEMENTO");
  auto& c = campos_.emplace_back();
  c.DataSet = Lista;
  c.Edit = edtInstrucao;
  c.Botao = sbInstrucao;
  c.CampoCodigo = QStringLiteral("CODIGO_INSTRUCAO_COBRANCA");
  c.Dialogo = TCampoCodigo::TDialogo::Pesquisa;
  // Counted from one: the SELECT below lists the description first and the code second.
  c.ResultField = 2;
  c.Sql = QString::fromUtf8("SELECT /*PRG#4358*/ DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\""
                            " FROM ZORDA_FIN.INSTRUCAO_COBRANCA ORDER BY DESCRICAO");
  c.Saida = [this] {
    auto& q = *Lista;
    const QVariant codigo = q.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value();
    // DESCRICAO is filled by hand because the list's join supplies it only when the list is read.
    if (editando())
      q.fieldByName(QStringLiteral("DESCRICAO"))
          .setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                   QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), QString(), codigo));
    HabilitaComplemento();
  };
  c.Liga();
  FirstTabField = primeiro_ = edtInstrucao;
}

// Type 'V' is the one value that turns the complement off; an empty type leaves it open. Text
// already in the field is kept.
void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::HabilitaComplemento() {
  const QVariant tipo = zorda::framework::RetornaValor(
      QStringLiteral("ZORDA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("TIPO_COMPLEMENTO"), QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"),
      QString(), Lista->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value());
  const bool complemento = tipo.toString() != QLatin1String("V");
  edtComplemento->setEnabled(complemento);
  QPalette p = edtComplemento->palette();
  p.setColor(QPalette::Base, complemento ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
  edtComplemento->setPalette(p);
}

void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::FormShow(TComponent* Sender) {
  TEditorListaCliente::FormShow(Sender);
  HabilitaComplemento();
}

}  // namespace zorda::entities
