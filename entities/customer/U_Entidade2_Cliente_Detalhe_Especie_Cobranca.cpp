/*
 * Edits one collection type of a customer, in controls bound to the customer form's data. Most of
 * the behaviour sits in a single code-field descriptor, which joins the edit, its search button,
 * the search SQL and a lookup that fills in the description and type. The owner must be a
 * TF_Entidade2_Cliente, since it is cast without a check.
 */
#include "entities/customer/U_Entidade2_Cliente_Detalhe_Especie_Cobranca.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "framework/U_ZORDA.h"

namespace zorda::entities {

using zorda::framework::TCampoCodigo;

TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(TComponent* owner)
    : TEditorListaCliente(owner, QStringLiteral("F_Entidade2_Cliente_Detalhe_Especie_Cobranca")) {
  setCaption(QString::fromUtf8("Detalhes Espécie Cobrança "));
  resize(520, 180);
  auto* f = static_cast<TF_Entidade2_Cliente*>(owner);
  Lista = &f->Q_Especie_Cobranca;
  auto* ds = &f->DS_Cobranca_Cliente;
  auto* g = new QGridLayout(ClientArea);
  edtCobranca = editRotulado(this, ClientArea, g, 0, ds, "Espécie", "edtCobranca", "ID_ESPECIE_COBRANCA");
  sbCobranca = new TSpeedButton(this, ClientArea, QStringLiteral("sbCobranca"), QStringLiteral("..."));
  g->addWidget(sbCobranca, 0, 2);
  txtCobranca = editRotulado(this, ClientArea, g, 1, ds, "Descrição", "txtCobranca", "DESCRICAO_ESPECIE_COBRANCA", true);
  txtTipo = editRotulado(this, ClientArea, g, 2, ds, "Tipo", "txtTipo", "TIPO_COBRANCA", true);
  cbPadrao = new TDBCheckBox(this, ClientArea, QStringLiteral("cbPadrao"), QString::fromUtf8("Padrão"));
  cbPadrao->setDataSource(ds);
  cbPadrao->setDataField(QStringLiteral("PADRAO"));
  // PADRAO is stored as "1" or "0", and the box translates both ways.
  cbPadrao->ValueChecked = QStringLiteral("1");
  cbPadrao->ValueUnchecked = QStringLiteral("0");
  g->addWidget(cbPadrao, 3, 1);
  auto& c = campos_.emplace_back();
  c.DataSet = Lista;
  c.Edit = edtCobranca;
  c.Botao = sbCobranca;
  c.CampoCodigo = QStringLiteral("ID_ESPECIE_COBRANCA");
  c.Dialogo = TCampoCodigo::TDialogo::Pesquisa;
  c.WordSearch = false;
  // The second column of the search below is the code; swapping the columns there means changing
  // this too.
  c.ResultField = 2;
  c.Sql = QString::fromUtf8("SELECT /*PRG#4358*/ DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\" FROM ZORDA_FIN.ESPECIE_COBRANCA"
                            " ORDER BY DESCRICAO");
  // Refreshes the two descriptive fields from the code, and does nothing unless the row is being
  // edited. A TIPO of 'CH' gives "Cheque-Pré"; one outside the three listed, or null, falls to the
  // DECODE default "À Vista". If no record is found, both fields are cleared so no old description
  // remains beside a new code.
  c.Saida = [this] {
    auto& q = *Lista;
    if (!editando())
      return;
    auto r = zorda::framework::RetornaRegistro(
        QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"),
        QString::fromUtf8("DESCRICAO, DECODE(TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'À Vista') TIPO_COBRANCA"),
        QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).value());
    q.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).setValue(r ? r->paramByName(QStringLiteral("DESCRICAO")).value() : QVariant());
    q.fieldByName(QStringLiteral("TIPO_COBRANCA")).setValue(r ? r->paramByName(QStringLiteral("TIPO_COBRANCA")).value() : QVariant());
  };
  // Called last, once the descriptor is complete.
  c.Liga();
  FirstTabField = primeiro_ = edtCobranca;
}

}  // namespace zorda::entities
