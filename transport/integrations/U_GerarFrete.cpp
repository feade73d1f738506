/*
 * Gathers the data for billing the freight of a load's selected invoices, has the database package
 * create the bills and then opens the bill list. FormShow reads the company's parameters first,
 * because they decide between the manual mode, with price and weight entered on the form, and the
 * automatic one, where both come from the orders. Every code field has an exit handler that
 * fetches its description, and the lookup buttons, F3 and FormShow go through the same handlers.
 * Orders are handed to the database under key 0 and invoices under key 1, each key being cleared
 * before it is filled. SpeedButton1Click reads the fields, runs the package and closes the form
 * after the list.
 */
#include "transport/integrations/U_GerarFrete.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "transport/integrations/U_Fretes_CTRC.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>

namespace zorda::transport::integrations {

using namespace zorda::framework;

LibraryGlobal<TF_GerarFrete> F_GerarFrete;

namespace {

// For literals with accents, which are UTF-8 bytes here; taken as Latin-1, each accented letter
// would show as two characters.
QString u(const char* s) { return QString::fromUtf8(s); }

// The tare of one unit of a product: its packaging's inner packagings, the box itself and the
// production tare.
const char* const kTara =
    "(NVL(EM.EMBALAGEM_INDIVIDUAL, 0) * NVL(EM.QUANTIDADE_EMBALAGEM, 0) + NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0))";

// The orders of the load under hand-over key 0, each with its freight value and the gross weight of
// its items: a batch's weight plus its tare (the box's own when recorded, else the packaging's), an
// item without batches its expedited weight plus the packaging's tare per unit; bone-in cuts ('CCO')
// weigh without packaging.
QString sqlFretePedidos() {
  // The same tare expression fills both %1 places. With 20 inner packagings of 0.01, a box of 0.25
  // and a production tare of 0.05, one unit's tare is 0.5. An item without batches of 100 kg in 5
  // units then weighs 102.5, or 100 as 'CCO'. Two batches of 20 and 22 kg, only the first with its
  // own tare of 1, weigh 21 + 22.5 = 43.5.
  const QString tara = QLatin1String(kTara);
  // Joining the items repeats the order's row, so MAX takes the freight once: three items of an
  // order with freight 300 still give 300, where SUM would give 900. The outer joins keep an order
  // without items, with weight 0. The carrier must remain the first column, since FormShow reads
  // it by position.
  return QStringLiteral(
             "SELECT R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_PEDIDO, CL.NOME, CI.DESCRICAO CIDADE, CI.UF,"
             "       MAX(NVL(P.VALOR_FRETE, 0)) VALOR_FRETE,"
             "       SUM(CASE WHEN EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L0 WHERE L0.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)"
             "           THEN (SELECT NVL(SUM(NVL(L.PESO, 0) + CASE WHEN NVL(PR.TIPO_CLASSIFICACAO, ' ') = 'CCO' THEN 0"
             "                      WHEN NVL(LE.TARA_TOTAL, 0) <> 0 THEN LE.TARA_TOTAL ELSE %1 END), 0)"
             "                   FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L LEFT JOIN ZORDA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"
             "                  WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)"
             "           ELSE NVL(IP.QUANTIDADE_PESO, 0) + CASE WHEN NVL(PR.TIPO_CLASSIFICACAO, ' ') = 'CCO' THEN 0"
             "                ELSE %1 * NVL(IP.QUANTIDADE_FATURAR, 0) END END) PESO_BRUTO"
             "  FROM ZORDA_VEN.PEDIDO P"
             "  JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
             "  LEFT JOIN ZORDA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
             "  LEFT JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = CL.ID_CIDADE"
             "  LEFT JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
             "  LEFT JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
             "  LEFT JOIN ZORDA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR.ID_EMBALAGEM"
             " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
             "   AND P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)"
             " GROUP BY R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_PEDIDO, CL.NOME, CI.DESCRICAO, CI.UF"
             " ORDER BY P.SEQUENCIAL_PEDIDO")
      .arg(tara);
}

// The items of an invoice that counts (not cancelled or refused): their quantity and weight.
const char* const kItensNota =
    "SELECT NVL(SUM(I.QUANTIDADE), 0), NVL(SUM(I.PESO), 0) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I, ZORDA_MAT.NOTA_SAIDA N"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"
    "   AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')";

// The codes are those of the DECODE in the price lookup, and the items of cxRadioGroup1 stand in
// the same order, one lower. An unknown code leaves the label empty.
QString tipoPreco(int tipo) {
  switch (tipo) {
    case 1: return QStringLiteral("CARNE");
    case 2: return QStringLiteral("FARINHA");
    case 3: return QStringLiteral("SEBO");
    default: return QString();
  }
}

// A null answer becomes an empty caption, with no message and no Abort, unlike the check of the
// price code.
QString descricaoNatureza(double id) {
  const QVariant v = RetornaValor(QStringLiteral("ZORDA_PEC.NATUREZA_CARGA"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("ID_NATUREZA_CARGA"), QString(), id);
  return v.isNull() ? QString() : v.toString();
}

// Does nothing for a null, hidden or disabled control. That case occurs here: FormShow disables
// the sender field once it has found the sender, and a field in the hidden group counts as not
// visible.
void foca(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled())
    w->setFocus(Qt::OtherFocusReason);
}

// F3 in a code field clicks its lookup button.
void f3Clica(TEventControl<QLineEdit>* campo, TSpeedButton* botao) {
  // The test keeps F3 from opening a lookup whose button has been disabled, as happens to the
  // sender's. The button is captured by pointer, so it must exist before this call.
  campo->OnKeyDown = [botao](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3 && botao->isEnabled())
      botao->Click();
  };
}

// A code field's number, or nothing for an empty or non-numeric text.
std::optional<double> numero(const QString& texto) {
  bool ok = false;
  const double v = texto.trimmed().toDouble(&ok);
  if (!ok)
    return std::nullopt;
  return v;
}

}  // namespace

// Only builds and wires the controls; everything that depends on the load or the company waits for
// FormShow. Both composition groups are created, and FormShow shows one of them.
TF_GerarFrete::TF_GerarFrete(TComponent* owner, CargaFrete carga)
    : TF_Single_Form(owner, QStringLiteral("F_GerarFrete")), carga_(std::move(carga)) {
  setCaption(QStringLiteral("Gerar Frete"));
  resize(620, 560);
  auto* corpo = new QVBoxLayout(ClientArea);
  const auto rotulo = [&](QWidget* pai, const char* texto) { return new TLabel(this, pai, QString(), u(texto)); };
  // Codes and counts get 0 decimals, the value per tonne 2 and the weights 3.
  const auto numEdit = [&](QWidget* pai, const char* nome, int decimais) {
    auto* e = new TNumEdit(this, pai, QLatin1String(nome));
    e->setDecimals(decimais);
    return e;
  };
  const auto botao = [&](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("...")); };

  auto* gRemetente = new TGroupBox(this, ClientArea, QStringLiteral("GroupRemetente"), QStringLiteral("Remetente"));
  auto* lr = new QHBoxLayout(gRemetente);
  NumEdit1 = numEdit(gRemetente, "NumEdit1", 0);
  b_Entidade_Remetente = botao(gRemetente, "b_Entidade_Remetente");
  lbNomeRemetente = new TLabel(this, gRemetente, QStringLiteral("lbNomeRemetente"), QString());
  lbUFRemetente = new TLabel(this, gRemetente, QStringLiteral("lbUFRemetente"), QString());
  lr->addWidget(rotulo(gRemetente, "Entidade"));
  lr->addWidget(NumEdit1);
  lr->addWidget(b_Entidade_Remetente);
  lr->addWidget(lbNomeRemetente, 1);
  lr->addWidget(lbUFRemetente);
  corpo->addWidget(gRemetente);

  GroupManual = new TGroupBox(this, ClientArea, QStringLiteral("GroupManual"), u("Composição do Frete"));
  auto* gm = new QGridLayout(GroupManual);
  AdrockRadioGroup1 = new TRadioGroup(this, GroupManual, QStringLiteral("AdrockRadioGroup1"));
  // The order matters: index 0, "Pago", is what SpeedButton1Click sends as quem_paga 0.
  AdrockRadioGroup1->setItems({QStringLiteral("Pago"), QStringLiteral("A Pagar")});
  AdrockRadioGroup1->Columns = 2;
  NumEdit2 = numEdit(GroupManual, "NumEdit2", 0);
  B_Cidade_Destino = botao(GroupManual, "B_Cidade_Destino");
  lbDescricaoPreco = new TLabel(this, GroupManual, QStringLiteral("lbDescricaoPreco"), QString());
  lbTipoPreco = new TLabel(this, GroupManual, QStringLiteral("lbTipoPreco"), QString());
  NumEdit6 = numEdit(GroupManual, "NumEdit6", 2);
  NumEdit3 = numEdit(GroupManual, "NumEdit3", 0);
  B_NaturezaCarga = botao(GroupManual, "B_NaturezaCarga");
  lbNatureza = new TLabel(this, GroupManual, QStringLiteral("lbNatureza"), QString());
  NumEdit4 = numEdit(GroupManual, "NumEdit4", 3);
  // The computed weight is only shown, and goes to the package as peso_nota. NumEdit5 starts with
  // the same figure but can be edited, and goes as considerar_peso.
  NumEdit4->setReadOnly(true);
  NumEdit5 = numEdit(GroupManual, "NumEdit5", 3);
  NumEdit7 = numEdit(GroupManual, "NumEdit7", 0);
  NumEdit7->setReadOnly(true);
  // A text field, so it can hold something that isn't a number; that is why its content passes
  // through numero before use.
  Edit1 = new TEdit(this, GroupManual, QStringLiteral("Edit1"));
  b_transportadora = botao(GroupManual, "b_transportadora");
  lbTransportadora = new TLabel(this, GroupManual, QStringLiteral("lbTransportadora"), QString());
  gm->addWidget(AdrockRadioGroup1, 0, 0, 1, 4);
  gm->addWidget(rotulo(GroupManual, "Preço Frete"), 1, 0);
  gm->addWidget(NumEdit2, 1, 1);
  gm->addWidget(B_Cidade_Destino, 1, 2);
  gm->addWidget(lbDescricaoPreco, 1, 3);
  gm->addWidget(lbTipoPreco, 1, 4);
  gm->addWidget(rotulo(GroupManual, "Valor / Tonelada"), 2, 0);
  gm->addWidget(NumEdit6, 2, 1);
  gm->addWidget(rotulo(GroupManual, "Natureza Carga"), 3, 0);
  gm->addWidget(NumEdit3, 3, 1);
  gm->addWidget(B_NaturezaCarga, 3, 2);
  gm->addWidget(lbNatureza, 3, 3, 1, 2);
  gm->addWidget(rotulo(GroupManual, "Peso Notas"), 4, 0);
  gm->addWidget(NumEdit4, 4, 1);
  gm->addWidget(rotulo(GroupManual, "Considerar Peso"), 5, 0);
  gm->addWidget(NumEdit5, 5, 1);
  gm->addWidget(rotulo(GroupManual, "Qtde Itens"), 6, 0);
  gm->addWidget(NumEdit7, 6, 1);
  gm->addWidget(rotulo(GroupManual, "Transportadora"), 7, 0);
  gm->addWidget(Edit1, 7, 1);
  gm->addWidget(b_transportadora, 7, 2);
  gm->addWidget(lbTransportadora, 7, 3, 1, 2);
  corpo->addWidget(GroupManual);

  GroupAutomatico = new TGroupBox(this, ClientArea, QStringLiteral("GroupAutomatico"), u("Composição do Frete"));
  auto* ga = new QGridLayout(GroupAutomatico);
  cxRadioGroup1 = new TRadioGroup(this, GroupAutomatico, QStringLiteral("cxRadioGroup1"), QStringLiteral("Tipo Frete"));
  // The position is significant: the package receives index + 1 as tipo_frete, so Sebo, at index
  // 2, is sent as 3.
  cxRadioGroup1->setItems({QStringLiteral("Carne"), QStringLiteral("Farinha"), QStringLiteral("Sebo")});
  cxRadioGroup1->Columns = 3;
  NumEdit9 = numEdit(GroupAutomatico, "NumEdit9", 0);
  SpeedButton4 = botao(GroupAutomatico, "SpeedButton4");
  lbNaturezaAutomatica = new TLabel(this, GroupAutomatico, QStringLiteral("lbNaturezaAutomatica"), QString());
  ga->addWidget(cxRadioGroup1, 0, 0, 1, 4);
  ga->addWidget(rotulo(GroupAutomatico, "Natureza Carga"), 1, 0);
  ga->addWidget(NumEdit9, 1, 1);
  ga->addWidget(SpeedButton4, 1, 2);
  ga->addWidget(lbNaturezaAutomatica, 1, 3);
  corpo->addWidget(GroupAutomatico);

  auto* gObs = new TGroupBox(this, ClientArea, QStringLiteral("GroupObservacoes"), u("Observações"));
  auto* lo = new QGridLayout(gObs);
  Memo1 = new TMemo(this, gObs, QStringLiteral("Memo1"));
  B_InsereObservacao = new TSpeedButton(this, gObs, QStringLiteral("B_InsereObservacao"), u("Observação Padrão"));
  B_InsereObservacao->setHint(u("Insere Observação Padrão (F8)"));
  SpeedButton2 = new TSpeedButton(this, gObs, QStringLiteral("SpeedButton2"), u("Observação de Transporte"));
  SpeedButton2->setHint(u("Insere Observação de Transporte"));
  lo->addWidget(Memo1, 0, 0, 2, 1);
  lo->addWidget(B_InsereObservacao, 0, 1);
  lo->addWidget(SpeedButton2, 1, 1);
  corpo->addWidget(gObs);

  SpeedButton1 = new TSpeedButton(this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("Gerar Frete"));
  ToolBar1->addControl(SpeedButton1);

  SpeedButton1->OnClick = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::SpeedButton1Click);
  NumEdit1->OnExit = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::NumEdit1Exit);
  NumEdit2->OnExit = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::NumEdit2Exit);
  NumEdit3->OnExit = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::NumEdit3Exit);
  NumEdit9->OnExit = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::NumEdit9Exit);
  Edit1->OnExit = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::Edit1Exit);
  b_Entidade_Remetente->OnClick = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::b_Entidade_RemetenteClick);
  B_Cidade_Destino->OnClick = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::B_Cidade_DestinoClick);
  B_NaturezaCarga->OnClick = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::B_NaturezaCargaClick);
  SpeedButton4->OnClick = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::SpeedButton4Click);
  b_transportadora->OnClick = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::b_transportadoraClick);
  B_InsereObservacao->OnClick = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::B_InsereObservacaoClick);
  SpeedButton2->OnClick = bindHandler<TF_GerarFrete>(this, &TF_GerarFrete::SpeedButton2Click);
  // Comes after all the buttons have been created, as f3Clica keeps the pointers it is given.
  f3Clica(NumEdit1, b_Entidade_Remetente);
  f3Clica(NumEdit2, B_Cidade_Destino);
  f3Clica(NumEdit3, B_NaturezaCarga);
  f3Clica(NumEdit9, SpeedButton4);
  f3Clica(Edit1, b_transportadora);
  // F8 works only while the memo has the focus.
  Memo1->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F8)
      B_InsereObservacao->Click();
  };
}

TF_GerarFrete::~TF_GerarFrete() {
  // Runs in the destructor's body, when the members of this class still exist.
  destroyComponents();
  // The global is cleared only if it still points to this instance; another form that has taken
  // its place is left alone.
  if (F_GerarFrete == this)
    F_GerarFrete = nullptr;
}

void TF_GerarFrete::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  auto parametros = novaQuery(QStringLiteral("SELECT NVL(CALCULA_FRETE_AUTOMATICO, 0) CALCULA_FRETE_AUTOMATICO, OBSERVACAO_CTRC"
                                             " FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(carga_.codigoEmpresa);
  parametros->open();
  // A company without a parameter row works in manual mode and has no standard note.
  automatico_ = !parametros->isEmpty() && parametros->field(0).asFloat() != 0;
  observacaoPadrao_ = parametros->isEmpty() ? QString() : parametros->field(1).asString();
  // Set in manual mode as well: the group is hidden then, and SpeedButton1Click still reads its
  // index and sends 1.
  cxRadioGroup1->setItemIndex(0);

  auto itens = novaQuery(QString::fromUtf8(kItensNota));
  // Quantities and weights summed as the decimals they are.
  ora::Exact qtde, peso;
  // Must come before the loop, or orders left under key 0 by an earlier use would join the weight
  // and freight sums.
  if (automatico_)
    LimpaClausulaIn(0);
  for (const NotaFreteSelecionada& n : carga_.notas) {
    // One query serves all the invoices, so it is closed before the next number is bound.
    itens->close();
    itens->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(n.sequencialNotaSaida);
    itens->open();
    // No test for an empty result is needed: an aggregate without GROUP BY returns one row in any
    // case, and for a cancelled or refused invoice that row holds 0 and 0. Each value turns
    // decimal before it is added; as doubles, 0.1 + 0.2 would give 0.30000000000000004.
    qtde += ora::Exact::fromNumber(itens->field(0).asFloat());
    peso += ora::Exact::fromNumber(itens->field(1).asFloat());
    // Two invoices of one order hand over the same number twice. The order still counts once,
    // because the query tests the key with IN.
    if (automatico_)
      InsereClausulaIn(0, n.sequencialPedido);
  }
  NumEdit7->setValue(qtde.toDouble());
  if (automatico_) {
    // Can only be opened after the loop, since it reads the orders just placed under key 0.
    auto pedidos = novaQuery(sqlFretePedidos());
    pedidos->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(carga_.sequencialRomaneio);
    pedidos->open();
    ora::Exact somaPeso, somaFrete;
    for (pedidos->first(); !pedidos->eof(); pedidos->next()) {
      somaPeso += ora::Exact::fromNumber(pedidos->fieldByName(QStringLiteral("PESO_BRUTO")).asFloat());
      somaFrete += ora::Exact::fromNumber(pedidos->fieldByName(QStringLiteral("VALOR_FRETE")).asFloat());
    }
    // In automatic mode both weight fields take the gross weight of the orders, and the sum of the
    // invoices' weights is not used.
    const double pesoBruto = somaPeso.toDouble();
    NumEdit4->setValue(pesoBruto);
    NumEdit5->setValue(pesoBruto);
    // An order's freight is an amount, and the package charges the value per tonne by the weight:
    // the orders' sum is spread over their tonnes, so the bills add up to it. The quotient goes to the
    // package unrounded (the field shows it to the cent), or a heavy load would miss cents: the exact
    // quotient of the decimals, as the NUMBER nearest to it.
    valorToneladaAutomatico_ =
        somaPeso > ora::Exact()
            ? (somaFrete * ora::Exact::fromInteger(1000)).dividedBy(somaPeso, 20, ora::Rounding::HalfEven).toDouble()
            : 0;
    // Example: freights of 400 and 600 over 30000 kg give 1000 * 1000 / 30000 = 33.333... per
    // tonne, and 30 tonnes bring back 1000. Rounded to 33.33 the bills would come to 999.90. That
    // is why SpeedButton1Click sends the member and not this field. Without any weight the value
    // is 0 instead of a division by zero.
    NumEdit6->setValue(valorToneladaAutomatico_);
    // The loop has left the query at its end. The carrier belongs to the load and not to the
    // order, so the first row is enough.
    pedidos->first();
    if (!pedidos->isEmpty()) {
      const auto& t = pedidos->field(0);
      // Format 'f' with 0 decimals keeps the digits: the default format would turn 1234567 into
      // 1.23457e+06. A load without a carrier leaves the field empty for the user.
      Edit1->setText(t.isNull() ? QString() : QString::number(t.asFloat(), 'f', 0));
      // Called directly, because it loads the carrier's name and the flag that SpeedButton2Click
      // tests.
      Edit1Exit(Edit1);
    }
  } else {
    NumEdit4->setValue(peso.toDouble());
    NumEdit5->setValue(peso.toDouble());
  }
  GroupAutomatico->setVisible(automatico_);
  GroupManual->setVisible(!automatico_);
  // Only "E" preselects "Pago"; any other value, an empty one included, preselects "A Pagar". The
  // user can still change it in manual mode, where the group is visible.
  AdrockRadioGroup1->setItemIndex(carga_.frete == QLatin1String("E") ? 0 : 1);

  // The sender is the entity registered with the company's own CNPJ, and the lowest ID when there
  // are several. Both numbers are compared as stored, so they have to be written in the same
  // format to match.
  auto remetente = novaQuery(QStringLiteral("SELECT E.ID_ENTIDADE FROM ZORDA_VEN.ENTIDADE E, ZORDA_FIS.EMPRESA EM"
                                            " WHERE EM.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.CPF_CNPJ = EM.CGC ORDER BY E.ID_ENTIDADE"));
  remetente->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(carga_.codigoEmpresa);
  remetente->open();
  if (!remetente->isEmpty()) {
    NumEdit1->setValue(remetente->field(0).asFloat());
    NumEdit1Exit(NumEdit1);
    // A sender that was found is fixed; disabling the button shuts off F3 too. When none is found,
    // field and lookup stay open for the user to choose one.
    NumEdit1->setEnabled(false);
    b_Entidade_Remetente->setEnabled(false);
  }
}

void TF_GerarFrete::NumEdit1Exit(TComponent*) {
  // 0 stands for an empty field: both labels are cleared without a query.
  if (NumEdit1->Value() == 0) {
    lbNomeRemetente->setCaption(QString());
    lbUFRemetente->setCaption(QString());
    return;
  }
  // The state is reached through the entity's client record and its postal code. MAX reduces
  // several client records to one value, so the subquery can't fail with more than one row, and it
  // gives null when there is none.
  auto q = novaQuery(QStringLiteral("SELECT E.NOME, (SELECT MAX(CI.UF) FROM ZORDA_FIN.CLIENTE C, ZORDA_FIN.CEP CE, ZORDA_FIN.CIDADE CI"
                                    "   WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND CE.CEP = C.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE) UF"
                                    " FROM ZORDA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :ID"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(NumEdit1->Value());
  q->open();
  lbNomeRemetente->setCaption(q->isEmpty() ? QString() : q->field(0).asString());
  lbUFRemetente->setCaption(q->isEmpty() ? QString() : q->field(1).asString());
}

void TF_GerarFrete::NumEdit2Exit(TComponent*) {
  if (NumEdit2->Value() == 0) {
    lbDescricaoPreco->setCaption(QString());
    lbTipoPreco->setCaption(QString());
    // Without a price code the value per tonne is reset as well, so the amount of the code just
    // removed doesn't linger.
    NumEdit6->setValue(0);
    return;
  }
  // The company is part of the condition, so a price of another company is refused just like an
  // unknown code.
  auto q = novaQuery(QStringLiteral("SELECT COMPLEMENTO_CIDADE, TIPO_FRETE, VALOR_FRETE FROM ZORDA_PEC.PRECO_FRETE"
                                    " WHERE ID_PRECO_FRETE = :ID AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(NumEdit2->Value());
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(carga_.codigoEmpresa);
  q->open();
  // A price without a description is refused too.
  if (q->isEmpty() || q->field(0).asString().isEmpty()) {
    MessageDlg(u("Código preço frete inválido!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    foca(NumEdit2);
    // Ends the handler, so the labels and the value below are not filled from a missing row.
    Abort();
  }
  lbDescricaoPreco->setCaption(q->field(0).asString());
  lbTipoPreco->setCaption(tipoPreco(q->field(1).asInteger()));
  // Fills in the registered value, which the user may then overwrite; leaving the price field
  // again loads the registered one anew.
  NumEdit6->setValue(q->field(2).asFloat());
}

void TF_GerarFrete::NumEdit3Exit(TComponent*) {
  lbNatureza->setCaption(NumEdit3->Value() == 0 ? QString() : descricaoNatureza(NumEdit3->Value()));
}

void TF_GerarFrete::NumEdit9Exit(TComponent*) {
  lbNaturezaAutomatica->setCaption(NumEdit9->Value() == 0 ? QString() : descricaoNatureza(NumEdit9->Value()));
}

void TF_GerarFrete::Edit1Exit(TComponent*) {
  const QString codigo = Edit1->Text().trimmed();
  // "0" counts as no carrier, the same rule as in SpeedButton2Click.
  if (codigo.isEmpty() || codigo == QLatin1String("0")) {
    lbTransportadora->setCaption(QString());
    return;
  }
  const auto n = numero(codigo);
  // A text that isn't a number gets no message at this point; SpeedButton1Click refuses it before
  // generating.
  if (!n)
    return;
  auto q = novaQuery(QStringLiteral("SELECT RAZAO_SOCIAL, NVL(ACEITA_OBS_SUBCONTRATO, 0) FROM ZORDA_VEN.TRANSPORTADORA"
                                    " WHERE SEQUENCIAL_TRANSPORTADORA = :S"));
  q->paramByName(QStringLiteral("S")).setAsFloat(*n);
  q->open();
  if (q->isEmpty())
    return;
  lbTransportadora->setCaption(q->field(0).asString());
  // Kept for SpeedButton2Click, which allows the transport note only when this is not 0. Code that
  // sets Edit1 must therefore call this handler afterwards, as FormShow and the lookup do.
  aceitaObsSubcontrato_ = q->field(1).asInteger();
}

namespace {

// The second-series lookup of a code field: the chosen code is written and the field's exit runs.
void pesquisa(TNumEdit* campo, const QString& sql, int resultado, const std::function<void()>& saida) {
  foca(campo);
  const QVariant r = F_PesquisaGlobal2->Open(sql, resultado, 2, 1, pgWordSearch);
  // A lookup that returns nothing leaves the field and its description as they were.
  if (r.isNull() || !r.isValid())
    return;
  // resultado is the position of the code among the selected columns: the callers pass 1 and
  // select the code first. saida then does what leaving the field by hand would do, including the
  // check of a price code.
  campo->setValue(r.toDouble());
  saida();
}

}  // namespace

// Offers only entities whose type is in the setup of the connected database user. DISTINCT is
// needed because an entity with several matching relationships would otherwise be listed once for
// each.
void TF_GerarFrete::b_Entidade_RemetenteClick(TComponent*) {
  pesquisa(NumEdit1,
           u("SELECT DISTINCT E.ID_ENTIDADE \"Entidade\", E.NOME \"Razão Social\", E.FANTASIA \"Fantasia\", E.CPF_CNPJ \"CPF / CNPJ\""
             " FROM ZORDA_VEN.ENTIDADE E, ZORDA_VEN.RELACIONAMENTO_ENTIDADE R"
             " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE"
             "   FROM ZORDA_VEN.SETUP_ENTIDADE S, ZORDA_VEN.ITEM_SETUP_ENTIDADE I WHERE I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE"
             "   AND S.USERNAME = USER) ORDER BY 2"),
           1, [this] { NumEdit1Exit(NumEdit1); });
}

// The company number is written into the text, formatted without decimals, as this lookup is given
// only the statement. The filter is the same one NumEdit2Exit applies, so a chosen price belongs
// to the right company.
void TF_GerarFrete::B_Cidade_DestinoClick(TComponent*) {
  pesquisa(NumEdit2,
           u("SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\", DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3,"
             " 'SEBO') \"Tipo Frete\" FROM ZORDA_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = ") +
               QString::number(carga_.codigoEmpresa, 'f', 0) + QStringLiteral(" ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE"),
           1, [this] { NumEdit2Exit(NumEdit2); });
}

// Natures with situation 'I' are left out; NVL lets an empty situation count as 'A', which keeps
// those rows in the list.
void TF_GerarFrete::B_NaturezaCargaClick(TComponent*) {
  pesquisa(NumEdit3,
           u("SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_PEC.NATUREZA_CARGA"
             " WHERE NVL(SITUACAO, 'A') <> 'I' ORDER BY ID_NATUREZA_CARGA"),
           1, [this] { NumEdit3Exit(NumEdit3); });
}

void TF_GerarFrete::SpeedButton4Click(TComponent*) {
  pesquisa(NumEdit9,
           u("SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_PEC.NATUREZA_CARGA"
             " WHERE NVL(SITUACAO, 'A') <> 'I' ORDER BY ID_NATUREZA_CARGA"),
           1, [this] { NumEdit9Exit(NumEdit9); });
}

// Lists only carriers that accept the subcontracting note. A carrier typed by hand, or taken from
// the load, may be another one; Edit1Exit then stores its flag as 0.
void TF_GerarFrete::b_transportadoraClick(TComponent*) {
  foca(Edit1);
  F_PesquisaGlobal->Query.sql().setText(u("SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\""
                                          " FROM ZORDA_VEN.TRANSPORTADORA WHERE ACEITA_OBS_SUBCONTRATO = 1"
                                          " AND UPPER(RAZAO_SOCIAL) LIKE :wordsearch ORDER BY RAZAO_SOCIAL"));
  // The name is the first column and the code the second, hence 2. Changing the column order means
  // changing this number.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant r = F_PesquisaGlobal->Open();
  if (r.isNull() || !r.isValid())
    return;
  Edit1->setText(QString::number(r.toDouble(), 'f', 0));
  Edit1Exit(Edit1);
}

// Puts in the company's standard note that FormShow has read, or reports that none is registered.
void TF_GerarFrete::B_InsereObservacaoClick(TComponent*) {
  if (observacaoPadrao_.isEmpty()) {
    MessageDlg(u("Observação não cadastrada"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  // Replaces the whole memo, while the transport note is appended. To have both, this one has to
  // be inserted first.
  Memo1->setText(observacaoPadrao_);
}

void TF_GerarFrete::SpeedButton2Click(TComponent*) {
  const QString codigo = Edit1->Text().trimmed();
  if (codigo.isEmpty() || codigo == QLatin1String("0")) {
    MessageDlg(u("Informe a Transportadora!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    foca(Edit1);
    return;
  }
  // The flag belongs to the carrier last found by Edit1Exit.
  if (aceitaObsSubcontrato_ == 0) {
    MessageDlg(u("Observação não permitida para esta Transportadora! "), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    foca(Edit1);
    return;
  }
  auto q = novaQuery(QStringLiteral("SELECT MARCA_VEICULO, PLACA_VEICULO, UF_PLACA FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :S"));
  q->paramByName(QStringLiteral("S")).setAsFloat(carga_.sequencialRomaneio);
  q->open();
  // Guards the case of no row for the load: the sentence is still written, with the vehicle parts
  // empty.
  const auto campo = [&](int i) { return q->isEmpty() ? QString() : q->field(i).asString(); };
  // Appended directly to the text already there, with no separator between them, so a second click
  // adds the sentence again.
  Memo1->setText(Memo1->Text() + QStringLiteral("TRANSPORTE SUBCONTRATADO COM ") + lbTransportadora->Caption() +
                 QStringLiteral(", PROPRIETARIA DO VEICULO MARCA ") + campo(0) + QStringLiteral(", PLACA ") + campo(1) +
                 QStringLiteral(", UF ") + campo(2));
}

// The sequence is fixed: check the carrier, hand over the invoices, run the package, then show the
// list. If the package raises an error, the list is not opened and this form stays open with its
// entries.
void TF_GerarFrete::SpeedButton1Click(TComponent*) {
  // A carrier that is no number would only fail the conversion half-way: it is named before
  // anything is handed over.
  const auto transportadora = numero(Edit1->Text());
  if (!transportadora) {
    MessageDlg(u("O campo Transportadora deve ser informado com o código numérico da transportadora!"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    foca(Edit1);
    Abort();
  }
  // Cleared first, so that only the invoices of this selection are under key 1 when the package
  // runs.
  LimpaClausulaIn(1);
  for (const NotaFreteSelecionada& n : carga_.notas)
    InsereClausulaIn(1, n.sequencialNotaSaida);
  // Package call and COMMIT form one block: an exception in GERAR_FRETE skips the COMMIT. The
  // arguments go by position, so their order must match the procedure.
  auto bloco = novaQuery(QStringLiteral(
      "BEGIN\n"
      "  ZORDA_PEC.PKG_FRETE_CTRC.GERAR_FRETE(:sequencial_romaneio, :id_entidade_remetente, :id_preco_frete, :id_natureza_carga,\n"
      "    :quem_paga, :observacao, :sequencial_transportadora, :considerar_peso, :valor_frete, :peso_nota, :tipo_frete);\n"
      "  COMMIT;\n"
      "END;"));
  // The reference in the return type is essential: with a deduced type the lambda would return a
  // copy, and the values would be set on that copy instead of on the statement.
  const auto p = [&](const char* nome) -> zorda::data::Param& { return bloco->paramByName(QLatin1String(nome)); };
  p("sequencial_romaneio").setAsFloat(carga_.sequencialRomaneio);
  p("id_entidade_remetente").setAsFloat(NumEdit1->Value());
  p("id_preco_frete").setAsFloat(NumEdit2->Value());
  // Each mode has its own nature field, and only the one in the visible group is filled by the
  // user.
  p("id_natureza_carga").setAsFloat(automatico_ ? NumEdit9->Value() : NumEdit3->Value());
  // Anything but the first item is sent as 1, even when no item is selected.
  p("quem_paga").setAsFloat(AdrockRadioGroup1->ItemIndex() == 0 ? 0 : 1);
  p("observacao").setAsString(Memo1->Text());
  p("sequencial_transportadora").setAsFloat(*transportadora);
  p("considerar_peso").setAsFloat(NumEdit5->Value());
  // Automatic mode sends the unrounded quotient; manual mode sends the field, registered or typed
  // over.
  p("valor_frete").setAsFloat(automatico_ ? valorToneladaAutomatico_ : NumEdit6->Value());
  p("peso_nota").setAsFloat(NumEdit4->Value());
  p("tipo_frete").setAsFloat(cxRadioGroup1->ItemIndex() + 1);
  bloco->execSql();
  // Created only after the block has committed, so the list can already read the new bills.
  auto* lista = zorda::ui::create<TF_Fretes_CTRC>(this);
  // Set before ShowModal, so the global already points to the list while it is on screen.
  F_Fretes_CTRC = lista;
  try {
    lista->ShowModal();
  } catch (...) {
    // The list is freed on both paths; the exception then goes on to the caller, and Close is not
    // reached.
    lista->Free();
    throw;
  }
  lista->Free();
  Close();
}

}  // namespace zorda::transport::integrations
