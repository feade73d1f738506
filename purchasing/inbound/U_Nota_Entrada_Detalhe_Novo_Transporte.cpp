// The header's rural property and its "Transporte" fields: the partner's property shown only for a
// partner that has one (its lookup bound with the partner's code, its state taken from the
// property's postal code), the freight and transport modality, the carrier with its plate, the
// freight's cities and the product reception no other invoice uses.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo_sql.h"

#include <algorithm>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using consulta::escolhido;
using consulta::limpa;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

const QString kMascaraPlaca = QStringLiteral("LLL 0A00");

bool vazio(const Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

void aviso(const QString& texto, TMsgDlgType tipo = TMsgDlgType::mtWarning) { MessageDlg(texto, tipo, TMsgDlgBtn::mbOK); }

}  // namespace

// ---------------------------------------------------------------- rural property

void TF_Nota_Entrada_Detalhe_Novo::verificaPropriedadeParceiro() {
  if (!MainTable || !MainTable->isActive())
    return;
  const bool cliente = lblParceiro->text() == QLatin1String("Cliente");
  bool possui = false;
  if (cliente) {
    if (!vazio(campoNota("CODIGO_CLIENTE")))
      possui = !abre(sql::kPropriedadesDoCliente, {{"codigo_cliente", campoNota("CODIGO_CLIENTE").value()}})->isEmpty();
  } else if (!vazio(campoNota("CODIGO_FORNECEDOR"))) {
    auto q = abre(sql::kTipoEntidadeFornecedor, {{"CODIGO_FORNECEDOR", campoNota("CODIGO_FORNECEDOR").value()}});
    possui = !q->isEmpty() && !q->fieldByName(QStringLiteral("PROPRIEDADE_RURAL")).isNull();
  }
  exibePropriedadeRural(possui);
}

void TF_Nota_Entrada_Detalhe_Novo::exibePropriedadeRural(bool exibe) {
  // Cleared only while the invoice is being changed: a record looked at stays unmodified.
  if (!exibe && editando()) {
    limpa(campoNota("ID_PROPRIEDADE_RURAL"));
    limpa(campoNota("DESC_PROPRIEDADE_RURAL"));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{lblPropriedade, DBEdtPropriedadeRural, btnPropriedadeRural, DBTextPropriedadeRural})
    w->setVisible(exibe);
  DBEdtPropriedadeRural->setEnabled(exibe);
  DBEdtPropriedadeRural->setReadOnly(!exibe);
  btnPropriedadeRural->setEnabled(exibe);
}

void TF_Nota_Entrada_Detalhe_Novo::btnPropriedadeRuralClick(TComponent*) {
  if (podeFocar(DBEdtPropriedadeRural))
    DBEdtPropriedadeRural->setFocus();
  TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
  if (!p)
    return;
  const bool cliente = lblParceiro->text() == QLatin1String("Cliente");
  const QVariant parceiro = campoNota(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR").value();
  const QVariant codigo = p->Open(QString::fromUtf8(cliente ? sql::kPesquisaPropriedadesCliente : sql::kPesquisaPropriedadesFornecedor),
                                  {{QStringLiteral("CODIGO"), parceiro}}, 1, 4, 1, pgWordSearch);
  if (!escolhido(codigo))
    return;
  if (!editando())
    MainTable->edit();
  campoNota("ID_PROPRIEDADE_RURAL").setValue(codigo);
  DBEdtPropriedadeRuralExit(btnPropriedadeRural);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtPropriedadeRuralExit(TComponent*) {
  if (!editando())
    return;
  if (vazio(campoNota("ID_PROPRIEDADE_RURAL"))) {
    limpa(campoNota("DESC_PROPRIEDADE_RURAL"));
    return;
  }
  auto q = abre(sql::kPropriedadeUF, {{"ID_PROPRIEDADE_RURAL", campoNota("ID_PROPRIEDADE_RURAL").value()}});
  if (q->isEmpty())
    return;
  // The state only when the property's postal code gives one; the partner's stays otherwise.
  if (!q->fieldByName(QStringLiteral("UF")).isNull())
    campoNota("UF_CLIENTE_FORNECEDOR").setValue(q->fieldByName(QStringLiteral("UF")).value());
  campoNota("DESC_PROPRIEDADE_RURAL").setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
}

// ---------------------------------------------------------------- transport

void TF_Nota_Entrada_Detalhe_Novo::exibePlacaVeiculo(bool exibe) {
  for (QWidget* w : std::initializer_list<QWidget*>{lblPlaca, DBEdtPlaca, DBEdtUFPlaca})
    w->setVisible(exibe);
}

void TF_Nota_Entrada_Detalhe_Novo::mascaraPlaca(bool comMascara) {
  if (!MainTable || !MainTable->isActive())
    return;
  if (Field* f = MainTable->findField(QStringLiteral("PLACA_VEICULO")))
    f->setEditMask(comMascara ? kMascaraPlaca : QString());
}

void TF_Nota_Entrada_Detalhe_Novo::btnModalidadeTransporteClick(TComponent*) {
  pesquisaDoCampo(DBEdtModalidadeTransporte, btnModalidadeTransporte, sql::kPesquisaModalidadesTransporte, 1, true, &TF_Nota_Entrada_Detalhe_Novo::DBEdtModalidadeTransporteExit);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtModalidadeTransporteExit(TComponent*) {
  if (!editando())
    return;
  const QString texto = campoNota("CODIGO_MODALIDADE_TRANSPORTE").asString().trimmed();
  if (texto.isEmpty()) {
    limpa(campoNota("ID_MODALIDADE_TRANSPORTE"));
    campoNota("DESCRICAO_MODALIDADE_TRANSP").setAsString(QString());
    campoNota("UTILIZA_PLACA").setAsFloat(0);
    return;
  }
  auto q = abre(sql::kModalidadeTransporteCodigo, {{"codigo_modalidade_transporte", texto}});
  if (q->isEmpty()) {
    aviso(QStringLiteral("Modalidade de Transporte não encontrada!"));
    if (podeFocar(DBEdtModalidadeTransporte))
      DBEdtModalidadeTransporte->setFocus();
    Abort();
  }
  campoNota("ID_MODALIDADE_TRANSPORTE").setValue(q->fieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).value());
  campoNota("DESCRICAO_MODALIDADE_TRANSP").setValue(q->fieldByName(QStringLiteral("DESCRICAO_MODALIDADE_TRANSP")).value());
  campoNota("UTILIZA_PLACA").setValue(q->fieldByName(QStringLiteral("UTILIZA_PLACA")).value());
  exibePlacaVeiculo(q->fieldByName(QStringLiteral("UTILIZA_PLACA")).asFloat() == 1);
}

void TF_Nota_Entrada_Detalhe_Novo::btnTransportadoraClick(TComponent*) {
  pesquisaDoCampo(DBEdtTransportadora, btnTransportadora, sql::kPesquisaTransportadoras, 2, true, &TF_Nota_Entrada_Detalhe_Novo::DBEdtTransportadoraExit);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtTransportadoraExit(TComponent*) {
  // A locked transport panel checks nothing.
  if (!editando() || !btnTransportadora->isEnabled())
    return;
  Field& codigo = campoNota("SEQUENCIAL_TRANSPORTADORA");
  if (codigo.isNull() || codigo.asFloat() <= 0) {
    limpa(campoNota("RAZAO_SOCIAL"));
    return;
  }
  auto q = abre(sql::kTransportadora, {{"Sequencial_Transportadora", codigo.value()}});
  if (q->isEmpty()) {
    aviso(QStringLiteral("Tranportadora não encontrada ou não cadastrada!"));
    if (podeFocar(DBEdtTransportadora))
      DBEdtTransportadora->setFocus();
    Abort();
  }
  campoNota("PLACA_VEICULO").setValue(q->fieldByName(QStringLiteral("PLACA_VEICULO")).value());
  campoNota("UF_PLACA").setValue(q->fieldByName(QStringLiteral("UF_PLACA")).value());
  campoNota("RAZAO_SOCIAL").setValue(q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
  if (EntidadeAtiva(q->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) != 1) {
    aviso(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
          TMsgDlgType::mtError);
    Abort();
  }
}

namespace {

// The freight's city chosen in the second lookup: "Código", "Cidade", "UF".
QVariant pesquisaCidade() {
  TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
  if (!p)
    return {};
  return p->Open(QString::fromUtf8(sql::kPesquisaCidades), 1, 2, 1, pgWordSearch);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::btnOrigemFreteClick(TComponent*) {
  if (podeFocar(DBEdtOrigemFrete))
    DBEdtOrigemFrete->setFocus();
  const QVariant id = pesquisaCidade();
  if (!escolhido(id))
    return;
  if (!editando())
    MainTable->edit();
  campoNota("ORIGEM_FRETE").setValue(id);
  DBEdtOrigemFreteExit(btnOrigemFrete);
}

void TF_Nota_Entrada_Detalhe_Novo::btnDestinoFreteClick(TComponent*) {
  if (podeFocar(DBEdtDestinoFrete))
    DBEdtDestinoFrete->setFocus();
  const QVariant id = pesquisaCidade();
  if (!escolhido(id))
    return;
  if (!editando())
    MainTable->edit();
  campoNota("DESTINO_FRETE").setValue(id);
  DBEdtDestinoFreteExit(btnDestinoFrete);
}

namespace {

// A city not found leaves its description empty, without a message.
void descricaoCidade(const Field& cidade, Field& descricao) {
  const QVariant d = cidade.isNull() ? QVariant()
                                     : RetornaValor(QStringLiteral("ZORDA_FIN.CIDADE"), QStringLiteral("DESCRICAO"),
                                                    QStringLiteral("ID_CIDADE"), QString(), cidade.asString());
  if (escolhido(d))
    descricao.setValue(d);
  else
    limpa(descricao);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::DBEdtOrigemFreteExit(TComponent*) {
  if (editando())
    descricaoCidade(campoNota("ORIGEM_FRETE"), campoNota("CID_ORIG_DESC"));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtDestinoFreteExit(TComponent*) {
  if (editando())
    descricaoCidade(campoNota("DESTINO_FRETE"), campoNota("CID_DEST_DESC"));
}

void TF_Nota_Entrada_Detalhe_Novo::btnRecepcaoClick(TComponent*) {
  TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
  if (!p)
    return;
  const QVariant id = p->Open(QString::fromUtf8(sql::kPesquisaRecepcoes),
                              {{QStringLiteral("CODIGO_EMPRESA"), campoNota("CODIGO_EMPRESA").value()},
                               {QStringLiteral("CODIGO_FORNECEDOR"), campoNota("CODIGO_FORNECEDOR").value()}},
                              1, 1, 1, pgWordSearch);
  if (!escolhido(id))
    return;
  if (!editando())
    MainTable->edit();
  campoNota("ID_RECEPCAO_PRODUTO").setValue(id);
  DBEdtRecepcaoExit(btnRecepcao);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtRecepcaoExit(TComponent*) {
  Field& recepcao = campoNota("ID_RECEPCAO_PRODUTO");
  if (!MainTable || vazio(recepcao))
    return;
  // A new invoice, or a reception changed on an existing one, must in addition be free.
  const bool nova = MainTable->state() == DataSetState::Insert;
  const QVariant anterior = recepcao.oldValue();
  const bool trocada = !escolhido(anterior) || anterior.toString() != recepcao.asString();
  const bool valida = abre(sql::kRecepcaoValida, {{"ID_RECEPCAO_PRODUTO", recepcao.value()},
                                                  {"CODIGO_EMPRESA", campoNota("CODIGO_EMPRESA").value()},
                                                  {"CODIGO_FORNECEDOR", campoNota("CODIGO_FORNECEDOR").value()},
                                                  {"SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()},
                                                  {"NAO_USADA", (nova || trocada) ? 1 : 0}})
                          ->field(0)
                          .asFloat() > 0;
  if (valida)
    return;
  aviso(QStringLiteral("Recepção do Produto não informada no Sistema!"));
  if (!editando())
    MainTable->edit();
  recepcao.clear();
  if (podeFocar(DBEdtRecepcao))
    DBEdtRecepcao->setFocus();
  Abort();
}

// ---------------------------------------------------------------- header height

// 320 pixels with the contract group, else 220; never less than its fields need (the header lays
// them out in one column).
void TF_Nota_Entrada_Detalhe_Novo::ajustaAlturaCabecalho() {
  const int altura = grpContratoDespesas->isHidden() ? 220 : 320;
  pnlCabecalho->setMinimumHeight(0);
  pnlCabecalho->setMaximumHeight(QWIDGETSIZE_MAX);
  pnlCabecalho->setFixedHeight(std::max(altura, pnlCabecalho->minimumSizeHint().height()));
}

}  // namespace zorda::purchasing::inbound
