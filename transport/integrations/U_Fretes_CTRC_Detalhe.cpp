/*
 * Builds and drives the editing form of one road freight bill, working directly on the row the
 * list form has open. The constructor creates the pages, binds an edit to each column and wires
 * exits, entries, lookup buttons and keys. FormShow then attaches the data set, proposes values
 * for a new bill or replays the exit handlers to fill the captions of a stored one. The exit
 * handlers turn codes into names and addresses and keep freight value, base and total in step.
 * ValidaFrete runs before every post and aborts it when a check fails. Transported documents live
 * in their own query, reopened after each change.
 */
#include "transport/integrations/U_Fretes_CTRC_Detalhe.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "transport/integrations/U_Fretes_CTRC.h"
#include "transport/integrations/U_Frete_CTRC_Nota.h"
#include "framework/DataModule_Library.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace zorda::transport::integrations {

using namespace zorda::framework;
using zorda::data::DataSetState;

namespace {

// The literals hold accented Portuguese text and SQL aliases in UTF-8, so those go through here;
// QLatin1String would garble them.
QString u(const char* s) { return QString::fromUtf8(s); }

// Shows one modal message and returns after OK; the flag only picks the error or the information
// icon and stops nothing by itself.
void mensagem(const QString& texto, bool erro = false) {
  MessageDlg(texto, erro ? TMsgDlgType::mtError : TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

// Only an explicit Yes gives true, so any other way of leaving the dialog counts as a refusal.
bool confirma(const QString& pergunta) {
  return MessageDlg(pergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes;
}

// Runs a select with named binds and hands the opened query to the caller, who owns it and reads
// its first row by position or name. A result without rows is not an error here: callers must test
// isEmpty before reading a field.
std::unique_ptr<zorda::data::Query> consulta(const char* sql, const QVariantHash& binds) {
  auto q = novaQuery(u(sql));
  for (auto it = binds.begin(); it != binds.end(); ++it)
    q->paramByName(it.key()).setValue(it.value());
  q->open();
  return q;
}

// The entity key is the first column, which is what the lookups ask back with result 1. The inner
// select limits the list to the entity types set up for the connected database user.
const char* const kEntidades =
    "SELECT DISTINCT E.ID_ENTIDADE \"Entidade\", E.NOME \"Razão Social\", E.FANTASIA \"Fantasia\", E.CPF_CNPJ \"CPF / CNPJ\""
    " FROM ZORDA_VEN.ENTIDADE E, ZORDA_VEN.RELACIONAMENTO_ENTIDADE R"
    " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE"
    "   FROM ZORDA_VEN.SETUP_ENTIDADE S, ZORDA_VEN.ITEM_SETUP_ENTIDADE I WHERE I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE"
    "   AND S.USERNAME = USER) ORDER BY 2";

// The city key comes first; the three city lookups depend on that position.
const char* const kCidades =
    "SELECT ID_CIDADE \"Código\", DESCRICAO \"Cidade\", UF \"UF\" FROM ZORDA_FIN.CIDADE ORDER BY DESCRICAO";

// The number a new bill proposes: the next of the bills counted together in environment 2, the
// next CT-e number of the company in production.
const char* const kNumero =
    "SELECT NVL(MAX(F.NUMERO_CTRC), 0) + 1 NUMERO FROM ZORDA_PEC.FRETE_CTRC F"
    " WHERE :AMBIENTE = 2 AND ((:CONTROLA = 1 AND F.CODIGO_EMPRESA = :EMPRESA)"
    "   OR (NVL(:CONTROLA, 0) = 0 AND F.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ZORDA_VEN.PARAMETROS P"
    "        WHERE NVL(P.CONTROLA_CTRC_EMPRESA, 0) = 0)))"
    " HAVING :AMBIENTE = 2"
    " UNION ALL "
    "SELECT ZORDA_MAT.GERAR_NUMERO_CTE(:EMPRESA) NUMERO FROM DUAL WHERE :UTILIZA = 1 AND :AMBIENTE = 1";

// Read by position: field 0 is the series that novoFrete proposes, field 1 the flag that
// ValidaFrete tests. Keep the column order when changing it. The inner join gives no row for a
// company without an outgoing freight category.
const char* const kCategoriaFrete =
    "SELECT C.SERIE, NVL(C.REGISTRO_70, 0) REGISTRO_70 FROM ZORDA_VEN.PARAMETROS P"
    " JOIN ZORDA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA"
    " WHERE P.CODIGO_EMPRESA = :EMPRESA";

// The left join keeps documents that have no matching own invoice. The two CASE columns and
// CHAVE_ACESSO come from outside the table's own columns, so the write statements built by notaSql
// leave them out.
const char* const kNotas =
    "SELECT N.*, CASE WHEN N.NOTA_FISCAL_PROPRIA = 1 THEN 'PRÓPRIA' WHEN N.NOTA_FISCAL_PROPRIA = 0 THEN 'TERCEIROS' END"
    " NF_PROPRIA_DESCRICAO, CASE WHEN N.MODELO_NF = '55' THEN 'NFe' ELSE 'NF Modelo 1A' END MODELO_DESCRICAO, NF.CHAVE_ACESSO"
    " FROM ZORDA_PEC.FRETE_CTRC_NOTA N LEFT JOIN ZORDA_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA = N.SEQUENCIAL_NOTA_SAIDA"
    " WHERE N.ID_FRETE_CTRC = :ID_FRETE_CTRC ORDER BY N.ID_FRETE_CTRC_NOTA";

// Insert, or update by key, of every column of a transported document.
QString notaSql(bool insere) {
  // Each name serves both as column and as bind name, so an entry must exist in
  // ZORDA_PEC.FRETE_CTRC_NOTA and, through N.*, in kNotas. Insert and update share the list and
  // cannot drift apart.
  const QStringList colunas = {"ID_FRETE_CTRC_NOTA", "ID_FRETE_CTRC", "MODELO_NF", "NOTA_FISCAL_PROPRIA", "SEQUENCIAL_NOTA_SAIDA",
                               "NUMERO_DOCUMENTO", "SERIE", "DATA_EMISSAO", "CHAVE_ACESSO_NFE", "BASE_CALCULO_ICMS", "VALOR_ICMS",
                               "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF", "CODIGO_NATUREZA_OPERACAO"};
  // Gives "(ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, ...) VALUES (:ID_FRETE_CTRC_NOTA, :ID_FRETE_CTRC,
  // ...)", with both lists in the same order.
  if (insere) {
    QStringList valores;
    for (const QString& c : colunas)
      valores << QLatin1Char(':') + c;
    return QStringLiteral("INSERT INTO ZORDA_PEC.FRETE_CTRC_NOTA (%1) VALUES (%2)").arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
  }
  QStringList sets;
  for (const QString& c : colunas)
    sets << c + QStringLiteral(" = :") + c;
  // The row is located by the OLD_ bind because the key column is itself among the SET columns;
  // the plain bind carries its new value.
  return QStringLiteral("UPDATE ZORDA_PEC.FRETE_CTRC_NOTA SET %1 WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA").arg(sets.join(QStringLiteral(", ")));
}

}  // namespace

// Selects the item whose code equals the stored one: in CB_Unidade the code "2" shows "TON". A
// null column or a code that is not in Values gives index -1, which shows no choice.
void TDBComboBoxCodigo::showField(zorda::data::Field* f) {
  setCurrentIndex(f && !f->isNull() ? int(Values.indexOf(f->asString())) : -1);
}

// The reverse of showField: stores the code at the chosen position, not the visible text. With
// nothing chosen, or an item without a code at its position, the column becomes null.
void TDBComboBoxCodigo::writeTo(zorda::data::Field& f) {
  if (currentIndex() < 0 || currentIndex() >= Values.size())
    f.clear();
  else
    f.setAsString(Values.at(currentIndex()));
}

// Creates everything once, before any bill is attached: DS_Frete has no data set until FormShow.
// The order matters inside: campo finds only edits that linha or edita already registered, so the
// handlers are wired after all pages are built.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Fretes_CTRC_Detalhe")) {
  setCaption(QStringLiteral("Detalhes Fretes"));
  resize(900, 640);
  auto* corpo = new QVBoxLayout(ClientArea);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  corpo->addWidget(PageControl1);
  TabCTRC = new TTabSheet(this, PageControl1, QStringLiteral("TabCTRC"), QStringLiteral("&CTRC"));
  TabAdicionais = new TTabSheet(this, PageControl1, QStringLiteral("TabAdicionais"), QStringLiteral("Dados Adicionais"));
  TabNota = new TTabSheet(this, PageControl1, QStringLiteral("TabNota"), QStringLiteral("&Nota Fiscal Transportada"));

  // A lookup button has to exist before the row it stands in, because linha receives it ready-made
  // among its extras.
  const auto botao = [&](QWidget* pai, const char* nome, const char* hint = "") {
    auto* b = new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("..."));
    b->setHint(u(hint));
    return b;
  };
  const auto rotulo = [&](QWidget* pai, const char* nome) { return new TLabel(this, pai, QLatin1String(nome)); };
  // Items and codes pair up by position: the first caption stores the first code, so both lists
  // must keep the same length and order.
  const auto radio = [&](QWidget* pai, const char* nome, const char* caption, const char* coluna, const QStringList& itens,
                         const QStringList& valores) {
    auto* r = new TDBRadioGroup(this, pai, QLatin1String(nome), u(caption));
    r->setItems(itens);
    r->Values = valores;
    r->setDataSource(&DS_Frete);
    r->setDataField(QLatin1String(coluna));
    return r;
  };
  // One row of a grid: a caption, the edit, then what stands beside it.
  const auto linha = [&](QGridLayout* g, QWidget* pai, const char* caption, const char* coluna, TTabSheet* pagina,
                         std::initializer_list<QWidget*> extras = {}) {
    // The row number is taken once, before anything is added, since adding the caption already
    // raises rowCount. Caption, edit and extras then share that row, the extras from column 2 on.
    const int r = g->rowCount();
    g->addWidget(new TLabel(this, pai, QString(), u(caption)), r, 0);
    TDBEdit* e = edita(pai, coluna, pagina);
    g->addWidget(e, r, 1);
    int c = 2;
    for (QWidget* w : extras)
      g->addWidget(w, r, c++);
    return e;
  };

  // "&CTRC"
  auto* gc = new QGridLayout(TabCTRC);
  auto* cabecalho = new TGroupBox(this, TabCTRC, QStringLiteral("GroupCabecalho"));
  auto* gh = new QGridLayout(cabecalho);
  linha(gh, cabecalho, "N.° do CTRC", "NUMERO_CTRC", TabCTRC)->CharCase = TEditCharCase::ecUpperCase;
  linha(gh, cabecalho, "Série", "SERIE", TabCTRC);
  linha(gh, cabecalho, "Data de Emissão", "DATA_EMISSAO", TabCTRC);
  linha(gh, cabecalho, "Data de Retorno", "DATA_RETORNO", TabCTRC);
  linha(gh, cabecalho, "Data Previsão Entrega", "DATA_PREVISAO_ENTREGA", TabCTRC);
  // The codes are not the item positions here: "Outros" is the third item but stores 3.
  // Frete_Natureza_Operacao later reads this column as a number.
  RG_QuemPaga = radio(cabecalho, "RG_QuemPaga", "Frete", "QUEMPAGA", {"Pago", "A Pagar", "Outros"}, {"0", "1", "3"});
  RG_TipoPreco = radio(cabecalho, "RG_TipoPreco", "Tipo de Frete ", "TIPO_PRECO", {"Carne", "Farinha", "Sebo"}, {"1", "2", "3"});
  RG_TipoViagem = radio(cabecalho, "RG_TipoViagem", "Tipo Viagem", "TIPO_VIAGEM", {"Ida", "Volta"}, {"I", "V"});
  // The temporary byte array behind constData lives until the end of the full statement, and radio
  // converts the caption before returning, so the pointer is still valid when it is used. The same
  // holds for the accented captions given to linha.
  RG_TipoServico = radio(cabecalho, "RG_TipoServico", u("Tipo Serviço").toUtf8().constData(), "TIPO_SERVICO",
                         {"Normal", u("Subcontratação")}, {"0", "1"});
  // Each group takes a row of its own across the three columns: rowCount has grown by one each
  // time the loop comes round.
  for (TDBRadioGroup* r : {RG_QuemPaga, RG_TipoPreco, RG_TipoViagem, RG_TipoServico})
    gh->addWidget(r, gh->rowCount(), 0, 1, 3);
  gc->addWidget(cabecalho, 0, 0, 2, 1);

  auto* remetente = new TGroupBox(this, TabCTRC, QStringLiteral("GroupRemetente"), QStringLiteral(" Remetente "));
  auto* gr = new QGridLayout(remetente);
  b_Entidade_Remetente = botao(remetente, "b_Entidade_Remetente");
  lbNomeRemetente = rotulo(remetente, "lbNomeRemetente");
  linha(gr, remetente, "Entidade", "ID_ENTIDADE_REMETENTE", TabCTRC, {b_Entidade_Remetente, lbNomeRemetente});
  // The tick decides through PropriedadeClick whether the property edit and its button are visible
  // at all.
  CB_PropRemetente = new TDBCheckBox(this, remetente, QStringLiteral("CB_PropRemetente"), QStringLiteral("Pr. Rural"));
  B_PropriedadeRemet = botao(remetente, "B_PropriedadeRemet");
  gr->addWidget(CB_PropRemetente, gr->rowCount(), 0);
  linha(gr, remetente, "Propriedade", "ID_PROPRIEDADE_REMETENTE", TabCTRC, {B_PropriedadeRemet});
  lbEndRemetente = rotulo(remetente, "lbEndRemetente");
  lbCidRemetente = rotulo(remetente, "lbCidRemetente");
  lbUFRemetente = rotulo(remetente, "lbUFRemetente");
  lbCpfRemetente = rotulo(remetente, "lbCpfRemetente");
  lbInscRemetente = rotulo(remetente, "lbInscRemetente");
  for (TLabel* l : {lbEndRemetente, lbCidRemetente, lbUFRemetente, lbCpfRemetente, lbInscRemetente})
    gr->addWidget(l, gr->rowCount(), 0, 1, 3);
  gc->addWidget(remetente, 0, 1);

  auto* destinatario = new TGroupBox(this, TabCTRC, QStringLiteral("GroupDestinatario"), u(" Destinatário "));
  auto* gd = new QGridLayout(destinatario);
  b_Entidade_Destinatario = botao(destinatario, "b_Entidade_Destinatario");
  lbNomeDestinatario = rotulo(destinatario, "lbNomeDestinatario");
  linha(gd, destinatario, "Entidade", "ID_ENTIDADE_DESTINATARIO", TabCTRC, {b_Entidade_Destinatario, lbNomeDestinatario});
  CB_PropDestinatario = new TDBCheckBox(this, destinatario, QStringLiteral("CB_PropDestinatario"), QStringLiteral("Pr. Rural"));
  B_PropriedadeDest = botao(destinatario, "B_PropriedadeDest");
  gd->addWidget(CB_PropDestinatario, gd->rowCount(), 0);
  linha(gd, destinatario, "Propriedade", "ID_PROPRIEDADE_DESTINATARIO", TabCTRC, {B_PropriedadeDest});
  // Unlike the sender's address, which is shown only in labels, the recipient's address is stored
  // in the bill. DestinatarioExit decides whether these three edits accept typing.
  linha(gd, destinatario, u("Endereço").toUtf8().constData(), "ENDERECO_DESTINATARIO", TabCTRC);
  linha(gd, destinatario, "Cidade", "CIDADE_DESTINATARIO", TabCTRC);
  linha(gd, destinatario, "UF", "UF_DESTINATARIO", TabCTRC);
  lbCpfDestinatario = rotulo(destinatario, "lbCpfDestinatario");
  lbInscDestinatario = rotulo(destinatario, "lbInscDestinatario");
  gd->addWidget(lbCpfDestinatario, gd->rowCount(), 0, 1, 3);
  gd->addWidget(lbInscDestinatario, gd->rowCount(), 0, 1, 3);
  gc->addWidget(destinatario, 1, 1);

  auto* consignatario = new TGroupBox(this, TabCTRC, QStringLiteral("GroupConsignatario"), u("Consignatário"));
  auto* gn = new QGridLayout(consignatario);
  b_entidadeConsignatario = botao(consignatario, "b_entidadeConsignatario");
  linha(gn, consignatario, "Entidade", "ID_ENTIDADE_CONSIGNATARIO", TabCTRC, {b_entidadeConsignatario});
  linha(gn, consignatario, u("Endereço").toUtf8().constData(), "ENDERECO_CONSIGNATARIO", TabCTRC);
  linha(gn, consignatario, "Cidade", "CIDADE_CONSIGNATARIO", TabCTRC);
  linha(gn, consignatario, "UF", "UF_CONSIGNATARIO", TabCTRC);
  gc->addWidget(consignatario, 2, 1);

  auto* veiculo = new TGroupBox(this, TabCTRC, QStringLiteral("GroupVeiculo"), u(" Veículo "));
  auto* gv = new QGridLayout(veiculo);
  b_transportadora = botao(veiculo, "b_transportadora");
  linha(gv, veiculo, "Transportadora", "TRANSPORTADORA", TabCTRC, {b_transportadora});
  b_veiculo = botao(veiculo, "b_veiculo");
  linha(gv, veiculo, u("Cód. Veículo").toUtf8().constData(), "CODIGO_VEICULO", TabCTRC, {b_veiculo});
  linha(gv, veiculo, "Marca", "MARCA_VEICULO", TabCTRC)->CharCase = TEditCharCase::ecUpperCase;
  linha(gv, veiculo, "Placa", "PLACA", TabCTRC);
  SpeedButton3 = botao(veiculo, "SpeedButton3");
  linha(gv, veiculo, "UF", "UF_PLACA_V", TabCTRC, {SpeedButton3});
  linha(gv, veiculo, "Placa Carreta", "PLACA_CARRETA", TabCTRC);
  b_Cidade_Veiculo = botao(veiculo, "b_Cidade_Veiculo");
  lbCidadePlaca = rotulo(veiculo, "lbCidadePlaca");
  lbUFPlaca = rotulo(veiculo, "lbUFPlaca");
  linha(gv, veiculo, "Cidade", "ID_CIDADE_PLACA", TabCTRC, {b_Cidade_Veiculo, lbCidadePlaca, lbUFPlaca});
  b_Motorista = botao(veiculo, "b_Motorista");
  linha(gv, veiculo, "Motorista", "CODIGO_MOTORISTA", TabCTRC, {b_Motorista});
  SpeedButton6 = botao(veiculo, "SpeedButton6");
  linha(gv, veiculo, "Viagem", "ID_VIAGEM_TRANSPORTADORA", TabCTRC, {SpeedButton6});
  gc->addWidget(veiculo, 2, 0);

  auto* composicao = new TGroupBox(this, TabCTRC, QStringLiteral("GroupComposicao"), u("Composição do Frete"));
  auto* gf = new QGridLayout(composicao);
  linha(gf, composicao, "Frete Peso/Vol", "PESO_FRETE", TabCTRC);
  B_Cidade_Destino = botao(composicao, "B_Cidade_Destino");
  lbPrecoFrete = rotulo(composicao, "lbPrecoFrete");
  lbValorTonelada = rotulo(composicao, "lbValorTonelada");
  linha(gf, composicao, u("Preço Frete").toUtf8().constData(), "ID_PRECO_FRETE", TabCTRC, {B_Cidade_Destino, lbPrecoFrete});
  // This row is built by hand because the rate is a caption and has no column of its own. The text
  // opens a new row, so the value label beside it has to go to rowCount() - 1.
  gf->addWidget(new TLabel(this, composicao, QString(), QStringLiteral("Valor / Tonelada")), gf->rowCount(), 0);
  gf->addWidget(lbValorTonelada, gf->rowCount() - 1, 1);
  linha(gf, composicao, "Valor do Frete", "VALOR_SUBTOTAL", TabCTRC);
  linha(gf, composicao, "Sec/Cat", "VALOR_SEC_CAT", TabCTRC);
  linha(gf, composicao, "Despesas", "VALOR_DESPESAS", TabCTRC);
  linha(gf, composicao, u("Pedágio").toUtf8().constData(), "VALOR_PEDAGIO", TabCTRC);
  linha(gf, composicao, "Outros", "VALOR_OUTROS", TabCTRC);
  linha(gf, composicao, u("Base de Cálculo").toUtf8().constData(), "BASE_CALCULO", TabCTRC);
  linha(gf, composicao, u("Alíquota").toUtf8().constData(), "ALIQUOTA", TabCTRC);
  linha(gf, composicao, "Valor do ICMS", "VALOR_ICMS", TabCTRC);
  bPesquisaSituacao = botao(composicao, "bPesquisaSituacao");
  linha(gf, composicao, "Sit. Trib. ICMS", "SITUACAO_TRIBUTACAO_ICMS", TabCTRC, {bPesquisaSituacao});
  linha(gf, composicao, "Aliquota Red", "ALIQUOTA_REDUCAO", TabCTRC);
  linha(gf, composicao, u("Total Prestação").toUtf8().constData(), "VALOR_TOTAL", TabCTRC);
  b_buscaCFOP = botao(composicao, "b_buscaCFOP");
  linha(gf, composicao, "CFOP", "CODIGO_NATUREZA_OPERACAO", TabCTRC, {b_buscaCFOP});
  gc->addWidget(composicao, 0, 2, 3, 1);

  // "Dados Adicionais"
  auto* ga = new QGridLayout(TabAdicionais);
  b_Cidade_Coleta = botao(TabAdicionais, "b_Cidade_Coleta");
  lbCidadeColeta = rotulo(TabAdicionais, "lbCidadeColeta");
  lbUFColeta = rotulo(TabAdicionais, "lbUFColeta");
  linha(ga, TabAdicionais, "Local de Coleta", "ID_CIDADE_COLETA", TabAdicionais, {b_Cidade_Coleta, lbCidadeColeta, lbUFColeta});
  b_Cidade_Entrega = botao(TabAdicionais, "b_Cidade_Entrega");
  lbCidadeEntrega = rotulo(TabAdicionais, "lbCidadeEntrega");
  lbUFEntrega = rotulo(TabAdicionais, "lbUFEntrega");
  linha(ga, TabAdicionais, "Local da Entrega", "ID_CIDADE_ENTREGA", TabAdicionais, {b_Cidade_Entrega, lbCidadeEntrega, lbUFEntrega});
  ga->addWidget(new TLabel(this, TabAdicionais, QString(), u("Observações")), ga->rowCount(), 0);
  M_Observacao = new TDBMemo(this, TabAdicionais, QStringLiteral("M_Observacao"));
  M_Observacao->setDataSource(&DS_Frete);
  M_Observacao->setDataField(QStringLiteral("OBSERVACAO"));
  B_InsereObservacao = botao(TabAdicionais, "B_InsereObservacao", "Insere Observação Padrão (F8)");
  SpeedButton2 = botao(TabAdicionais, "SpeedButton2", "Condições Especiais de Transpoortes");
  ga->addWidget(M_Observacao, ga->rowCount() - 1, 1);
  ga->addWidget(B_InsereObservacao, ga->rowCount() - 1, 2);
  ga->addWidget(SpeedButton2, ga->rowCount() - 1, 3);
  auto* seguro = new TGroupBox(this, TabAdicionais, QStringLiteral("GroupSeguradora"), QStringLiteral("Seguradora"));
  auto* gs = new QGridLayout(seguro);
  linha(gs, seguro, "RNTRC", "NUMERO_RNTRC", TabAdicionais);
  linha(gs, seguro, "Seguradora", "SEGURADORA", TabAdicionais);
  linha(gs, seguro, u("Apólice").toUtf8().constData(), "NUMERO_APOLICE", TabAdicionais);
  linha(gs, seguro, u("Averbação").toUtf8().constData(), "AVERBACAO", TabAdicionais);
  // Binds a combo box whose items stand for fixed codes. As in the radio groups, items and codes
  // must stay parallel.
  const auto listaFixa = [&](QWidget* pai, const char* nome, const char* coluna, const QStringList& itens, const QStringList& valores) {
    auto* c = new TDBComboBoxCodigo(this, pai, QLatin1String(nome));
    c->setItems(itens);
    c->Values = valores;
    c->setDataSource(&DS_Frete);
    c->setDataField(QLatin1String(coluna));
    return c;
  };
  // The stored code is the item's position written as text, "4" for "Emitente CTe". An item
  // inserted in the middle would change the meaning of codes already stored.
  CB_Responsavel = listaFixa(seguro, "CB_Responsavel", "RESPONSAVEL_SEGURO",
                         {"Remetente", "Expedidor", "Recebedor", u("Destinatário"), "Emitente CTe", u("Tomador de Serviços")},
                         {"0", "1", "2", "3", "4", "5"});
  gs->addWidget(new TLabel(this, seguro, QString(), u("Responsável Seguro")), gs->rowCount(), 0);
  gs->addWidget(CB_Responsavel, gs->rowCount() - 1, 1);
  ga->addWidget(seguro, ga->rowCount(), 0, 1, 4);

  // "&Nota Fiscal Transportada"
  auto* gt = new QVBoxLayout(TabNota);
  GroupMercadoria = new TGroupBox(this, TabNota, QStringLiteral("GroupMercadoria"), QStringLiteral("Mercadoria"));
  auto* gm = new QGridLayout(GroupMercadoria);
  B_NaturezaCarga = botao(GroupMercadoria, "B_NaturezaCarga");
  lbNatureza = rotulo(GroupMercadoria, "lbNatureza");
  linha(gm, GroupMercadoria, "Natureza da Carga", "ID_NATUREZA_CARGA", TabNota, {B_NaturezaCarga, lbNatureza});
  linha(gm, GroupMercadoria, "Quantidade", "QTDE_VOLUMES", TabNota);
  CB_Unidade = listaFixa(GroupMercadoria, "CB_Unidade", "UNIDADE_MEDIDA", {"M3", "KG", "TON", "UNIDADE", "LITROS"},
                     {"0", "1", "2", "3", "4"});
  gm->addWidget(new TLabel(this, GroupMercadoria, QString(), QStringLiteral("Unidade Medida")), gm->rowCount(), 0);
  gm->addWidget(CB_Unidade, gm->rowCount() - 1, 1);
  linha(gm, GroupMercadoria, u("Espécie").toUtf8().constData(), "ESPECIE", TabNota)->CharCase = TEditCharCase::ecUpperCase;
  linha(gm, GroupMercadoria, "Peso (Kg)", "PESO_FATURA", TabNota);
  linha(gm, GroupMercadoria, u("M³ / L").toUtf8().constData(), "M3_LITROS", TabNota);
  linha(gm, GroupMercadoria, "Valor da Mercadoria", "TOTAL_FATURA", TabNota);
  gt->addWidget(GroupMercadoria);
  gt->addWidget(new TLabel(this, TabNota, QString(), u("Dados Notas Fiscais Transportadas")));
  auto* notas = new QHBoxLayout();
  DBGrid_Notas = new TDBGrid(this, TabNota, QStringLiteral("DBGrid_Notas"));
  // The grid only shows documents. They change through the three buttons beside it, which open the
  // document editor.
  DBGrid_Notas->ReadOnly = true;
  DBGrid_Notas->setDataSource(&DS_FreteCTRCNota);
  DBGrid_Notas->setColumns({readOnlyColumn("NF_PROPRIA_DESCRICAO", "Tipo Nota", 80), readOnlyColumn("CHAVE_ACESSO_NFE", "Chave de Acesso", 280),
                            readOnlyColumn("SERIE", "Série", 50), readOnlyColumn("MODELO_DESCRICAO", "Espécie", 90),
                            readOnlyColumn("NUMERO_DOCUMENTO", "Documento", 80), readOnlyColumn("DATA_EMISSAO", "Data Emissão", 80),
                            readOnlyColumn("VALOR_PRODUTOS", "Total Produtos", 90), readOnlyColumn("VALOR_TOTAL_NF", "Total Nota", 90),
                            readOnlyColumn("CODIGO_NATUREZA_OPERACAO", "CFOP", 60)});
  notas->addWidget(DBGrid_Notas, 1);
  auto* botoesNotas = new QVBoxLayout();
  B_Adiciona = new TSpeedButton(this, TabNota, QStringLiteral("B_Adiciona"), QStringLiteral("+"));
  B_Adiciona->setHint(QStringLiteral("Inclui Itens Pedido"));
  B_AlteraNota = new TSpeedButton(this, TabNota, QStringLiteral("B_Altera"), QStringLiteral("~"));
  B_AlteraNota->setHint(QStringLiteral("Altera Itens Pedido"));
  B_ExcluiNota = new TSpeedButton(this, TabNota, QStringLiteral("B_Exclui"), QStringLiteral("-"));
  B_ExcluiNota->setHint(QStringLiteral("Exclui Itens Pedido"));
  for (TSpeedButton* b : {B_Adiciona, B_AlteraNota, B_ExcluiNota})
    botoesNotas->addWidget(b);
  botoesNotas->addStretch();
  notas->addLayout(botoesNotas);
  gt->addLayout(notas, 1);
  B_Adiciona->OnClick = [this](TComponent* s) { B_AdicionaClick(s); };
  B_AlteraNota->OnClick = [this](TComponent* s) { B_AlteraNotaClick(s); };
  B_ExcluiNota->OnClick = [this](TComponent* s) { B_ExcluiNotaClick(s); };
  // Without the data module the query simply gets no connection, so the constructor itself does
  // not fail on the missing global.
  Q_FreteCTRCNota.setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
  Q_FreteCTRCNota.sql().setText(QString::fromUtf8(kNotas));
  // The select joins two tables and adds computed columns, so it cannot tell by itself how to
  // write a row back. The update object supplies the insert, update and delete for the one table
  // that is written.
  Q_FreteCTRCNota.setCachedUpdates(true);
  Q_FreteCTRCNota.setUpdateObject(&UpdateSQL_Nota);
  UpdateSQL_Nota.insertSql().setText(notaSql(true));
  UpdateSQL_Nota.modifySql().setText(notaSql(false));
  UpdateSQL_Nota.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC_NOTA = :OLD_ID_FRETE_CTRC_NOTA"));
  // Runs at every open, and AbreNotas reopens the query after each change, so the money columns
  // keep two decimals in each new result.
  Q_FreteCTRCNota.afterOpen = [](zorda::data::DataSet& ds) {
    for (const char* c : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
      ds.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00"));
  };
  // The document editor belongs to this form and is reused for every document. Its closing
  // callback reloads the grid.
  F_Frete_CTRC_Nota = zorda::ui::create<TF_Frete_CTRC_Nota>(this);
  F_Frete_CTRC_Nota->aoFechar = [this] { AbreNotas(); };
  // Has to follow the building of the pages, since campo can return only an edit already
  // registered.
  FirstTabField = campo(QStringLiteral("NUMERO_CTRC"));

  // Exits, entries and lookups.
  const auto sai = [&](const char* coluna, std::function<void()> h) {
    // The handler is copied into the lambda because it must outlive the constructor; a reference
    // to the parameter would dangle as soon as sai returned.
    campo(QLatin1String(coluna))->OnExit = [h](TComponent*) { h(); };
  };
  sai("ID_ENTIDADE_REMETENTE", [this] { RemetenteExit(); });
  sai("ID_PROPRIEDADE_REMETENTE", [this] { PropriedadeRemetenteExit(); });
  sai("ID_ENTIDADE_DESTINATARIO", [this] { DestinatarioExit(); });
  sai("ID_PROPRIEDADE_DESTINATARIO", [this] { PropriedadeDestinatarioExit(); });
  sai("ID_ENTIDADE_CONSIGNATARIO", [this] { ConsignatarioExit(); });
  sai("ID_NATUREZA_CARGA", [this] { NaturezaCargaExit(); });
  sai("ID_PRECO_FRETE", [this] { PrecoFreteExit(); });
  sai("ID_CIDADE_PLACA", [this] { CidadeExit(QStringLiteral("ID_CIDADE_PLACA")); });
  sai("ID_CIDADE_COLETA", [this] { CidadeExit(QStringLiteral("ID_CIDADE_COLETA")); });
  sai("ID_CIDADE_ENTREGA", [this] { CidadeExit(QStringLiteral("ID_CIDADE_ENTREGA")); });
  sai("CODIGO_VEICULO", [this] { HabilitaBotoesVeiculo(); });
  sai("UF_PLACA_V", [this] { UFPlacaExit(); });
  sai("TRANSPORTADORA", [this] { TransportadoraExit(); });
  sai("CODIGO_MOTORISTA", [this] { MotoristaExit(); });
  sai("SITUACAO_TRIBUTACAO_ICMS", [this] { SituacaoTributariaExit(); });
  sai("ALIQUOTA", [this] { AliquotaExit(); });
  // A blank return date takes the issue date. A return date already typed is kept, even when the
  // issue date changes afterwards. ValidaFrete repeats this for bills saved without leaving the
  // field.
  sai("DATA_EMISSAO", [this] {
    if (vazio("DATA_RETORNO") && !vazio("DATA_EMISSAO"))
      f("DATA_RETORNO").setValue(f("DATA_EMISSAO").asVariant());
  });
  // The five components of the base; leaving any of them renews base and total. Calcula_Total sums
  // the same five, so a new component has to be added in both places.
  for (const char* c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS"})
    sai(c, [this] { Calcula_Total(); });
  // Entering the field recalculates before the user sees it: the freight value from weight and
  // rate, the base and the total from the components. A weight typed just before is thus taken in.
  campo(QStringLiteral("VALOR_SUBTOTAL"))->OnEnter = [this](TComponent*) { ValorFreteEnter(); };
  campo(QStringLiteral("BASE_CALCULO"))->OnEnter = [this](TComponent*) { Calcula_Total(); };
  campo(QStringLiteral("VALOR_TOTAL"))->OnEnter = [this](TComponent*) { Calcula_Total(); };
  campo(QStringLiteral("ID_PRECO_FRETE"))->OnEnter = [this](TComponent*) { PrecoFreteEnter(); };

  // Takes the handler by value for the same reason as sai: the button keeps it after the
  // constructor ends.
  const auto clica = [](TSpeedButton* b, std::function<void()> h) { b->OnClick = [h](TComponent*) { h(); }; };
  // Ends at the equals sign on purpose: the company number is appended when the button is clicked,
  // because the selection belongs to the list and is not fixed when this form is built. The
  // decoded names match the codes of RG_TipoPreco.
  const QString empresaPreco = QStringLiteral("SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\","
                                              " DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') \"Tipo Frete\""
                                              " FROM ZORDA_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = ");
  // After a choice the lookup runs the same exit handler as typing the code would, so captions and
  // derived columns come out the same either way.
  clica(b_Entidade_Remetente, [this] { pesquisa("ID_ENTIDADE_REMETENTE", u(kEntidades), 1, [this] { RemetenteExit(); }); });
  clica(b_Entidade_Destinatario, [this] { pesquisa("ID_ENTIDADE_DESTINATARIO", u(kEntidades), 1, [this] { DestinatarioExit(); }); });
  clica(b_entidadeConsignatario, [this] { pesquisa("ID_ENTIDADE_CONSIGNATARIO", u(kEntidades), 1, [this] { ConsignatarioExit(); }); });
  // Built at each click, because the entity may have changed since the last one. The property key
  // is the fourth column, hence result 4 in the callers. Format 'f' with no decimals matters: the
  // default would turn 1234567 into 1.23457e+06 in the statement.
  const auto propriedades = [this](const char* entidade) {
    return u("SELECT P.DESCRICAO \"Propriedade\", CI.DESCRICAO \"Cidade\", CI.UF \"UF\", P.ID_PROPRIEDADE_RURAL \"id\""
             " FROM ZORDA_PEC.PROPRIEDADE_RURAL P LEFT JOIN ZORDA_FIN.CEP C ON C.CEP = P.CEP"
             " LEFT JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE WHERE P.ID_ENTIDADE = ") +
           QString::number(num(entidade), 'f', 0) + QStringLiteral(" ORDER BY 1");
  };
  clica(B_PropriedadeRemet, [this, propriedades] {
    pesquisa("ID_PROPRIEDADE_REMETENTE", propriedades("ID_ENTIDADE_REMETENTE"), 4, [this] { PropriedadeRemetenteExit(); });
  });
  clica(B_PropriedadeDest, [this, propriedades] {
    pesquisa("ID_PROPRIEDADE_DESTINATARIO", propriedades("ID_ENTIDADE_DESTINATARIO"), 4, [this] { PropriedadeDestinatarioExit(); });
  });
  clica(b_Cidade_Veiculo, [this] { pesquisa("ID_CIDADE_PLACA", u(kCidades), 1, [this] { CidadeExit(QStringLiteral("ID_CIDADE_PLACA")); }); });
  clica(b_Cidade_Coleta, [this] { pesquisa("ID_CIDADE_COLETA", u(kCidades), 1, [this] { CidadeExit(QStringLiteral("ID_CIDADE_COLETA")); }); });
  clica(b_Cidade_Entrega,
        [this] { pesquisa("ID_CIDADE_ENTREGA", u(kCidades), 1, [this] { CidadeExit(QStringLiteral("ID_CIDADE_ENTREGA")); }); });
  clica(B_NaturezaCarga, [this] {
    pesquisa("ID_NATUREZA_CARGA",
             u("SELECT ID_NATUREZA_CARGA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_PEC.NATUREZA_CARGA"
               " WHERE NVL(SITUACAO, 'A') <> 'I' ORDER BY ID_NATUREZA_CARGA"),
             1, [this] { NaturezaCargaExit(); });
  });
  // The price in force is noted before the search, so that PrecoFreteExit can tell whether the
  // user picked another one and then bring in its toll.
  clica(B_Cidade_Destino, [this, empresaPreco] {
    PrecoFreteEnter();
    pesquisa("ID_PRECO_FRETE",
             empresaPreco + QString::number(lista()->empresaSelecionada(), 'f', 0) + QStringLiteral(" ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE"),
             1, [this] { PrecoFreteExit(); });
  });
  clica(b_Motorista, [this] {
    pesquisa("CODIGO_MOTORISTA",
             u("SELECT CODIGO_FUNCIONARIO \"Código\", NOME \"Motorista\" FROM ZORDA_RH.FUNCIONARIO ORDER BY NOME"), 1,
             [this] { MotoristaExit(); });
  });
  // The trip needs no follow-up on choice; whether it fits the plate and the driver is asked only
  // at saving, in ValidaFrete.
  clica(SpeedButton6, [this] {
    pesquisa("ID_VIAGEM_TRANSPORTADORA",
             u("SELECT ID_VIAGEM_TRANSPORTADORA \"Código\", CODIGO_EMPRESA \"Empresa\", DATA \"Data\", PLACA_VEICULO \"Placa Veículo\","
               " CODIGO_MOTORISTA \"Motorista\" FROM ZORDA_VEN.VIAGEM_TRANSPORTADORA ORDER BY 1"),
             1, [] {});
  });
  // The description comes first in this list, so the key is taken from column 2; the CFOP and tax
  // situation lookups do the same.
  clica(b_veiculo, [this] {
    pesquisa("CODIGO_VEICULO",
             u("SELECT DISTINCT SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(CODIGO_EQUIPAMENTO), 1, 30) \"Descrição\","
               " CODIGO_EQUIPAMENTO \"Código\", NUMERO_PLACA \"Placa\" FROM ZORDA_FRO.EQUIPAMENTO ORDER BY 2"),
             2, [this] { HabilitaBotoesVeiculo(); });
  });
  clica(b_buscaCFOP, [this] {
    pesquisa("CODIGO_NATUREZA_OPERACAO",
             u("SELECT NOME \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM ZORDA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'S'"
               " ORDER BY NOME"),
             2, [] {});
  });
  clica(bPesquisaSituacao, [this] {
    pesquisa("SITUACAO_TRIBUTACAO_ICMS",
             u("SELECT DESCRICAO \"descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\" FROM ZORDA_FIS.SITUACAO_TRIBUTARIA"
               " ORDER BY DESCRICAO"),
             2, [] {});
    // Runs after the search whether or not something was chosen, so the state of the reduction
    // edit follows the column in both cases.
    SituacaoTributariaExit();
  });
  // Uses the other search form, which takes its statement with a :wordsearch parameter, so
  // pesquisa cannot serve here. The steps are the same: focus, search, leave everything alone when
  // nothing came back, else store and run the exit handler.
  clica(b_transportadora, [this] {
    foca("TRANSPORTADORA");
    F_PesquisaGlobal->Query.sql().setText(u("SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\""
                                            " FROM ZORDA_VEN.TRANSPORTADORA WHERE UPPER(RAZAO_SOCIAL) LIKE :wordsearch"
                                            " ORDER BY RAZAO_SOCIAL"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant r = F_PesquisaGlobal->Open();
    if (r.isNull() || !r.isValid())
      return;
    f("TRANSPORTADORA").setValue(r);
    TransportadoraExit();
  });
  clica(SpeedButton3, [this] {
    foca("UF_PLACA_V");
    F_PesquisaGlobal->Query.sql().setText(
        u("SELECT UF \"UF\", NOME \"Estado\" FROM ZORDA_MAT.ESTADO WHERE UPPER(NOME) LIKE :wordsearch ORDER BY NOME"));
    // Here the state code itself is the first column and the value stored, unlike the carrier
    // search with its key in column 2.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant r = F_PesquisaGlobal->Open();
    if (r.isNull() || !r.isValid())
      return;
    f("UF_PLACA_V").setValue(r);
    UFPlacaExit();
  });
  B_InsereObservacao->OnClick = bindHandler<TF_Fretes_CTRC_Detalhe>(this, &TF_Fretes_CTRC_Detalhe::B_InsereObservacaoClick);
  SpeedButton2->OnClick = bindHandler<TF_Fretes_CTRC_Detalhe>(this, &TF_Fretes_CTRC_Detalhe::SpeedButton2Click);
  CB_PropRemetente->OnClick = [this](TComponent*) { PropriedadeClick(true); };
  CB_PropDestinatario->OnClick = [this](TComponent*) { PropriedadeClick(false); };
  // The columns hold 1 or 0. FormShow compares them with 1 to decide whether a property has to be
  // loaded.
  for (TDBCheckBox* c : {CB_PropRemetente, CB_PropDestinatario}) {
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->setDataSource(&DS_Frete);
  }
  CB_PropRemetente->setDataField(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE"));
  CB_PropDestinatario->setDataField(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO"));
  // F3 clicks the field's lookup button; F8 anywhere inserts the standard observation.
  const std::pair<const char*, TSpeedButton*> f3[] = {
      {"ID_ENTIDADE_REMETENTE", b_Entidade_Remetente}, {"ID_PROPRIEDADE_REMETENTE", B_PropriedadeRemet},
      {"ID_ENTIDADE_DESTINATARIO", b_Entidade_Destinatario}, {"ID_PROPRIEDADE_DESTINATARIO", B_PropriedadeDest},
      {"ID_ENTIDADE_CONSIGNATARIO", b_entidadeConsignatario}, {"ID_CIDADE_PLACA", b_Cidade_Veiculo},
      {"ID_CIDADE_COLETA", b_Cidade_Coleta}, {"ID_CIDADE_ENTREGA", b_Cidade_Entrega}, {"ID_NATUREZA_CARGA", B_NaturezaCarga},
      {"ID_PRECO_FRETE", B_Cidade_Destino}, {"TRANSPORTADORA", b_transportadora}, {"UF_PLACA_V", SpeedButton3},
      {"CODIGO_MOTORISTA", b_Motorista}, {"ID_VIAGEM_TRANSPORTADORA", SpeedButton6}, {"CODIGO_VEICULO", b_veiculo},
      {"CODIGO_NATUREZA_OPERACAO", b_buscaCFOP}, {"SITUACAO_TRIBUTACAO_ICMS", bPesquisaSituacao}};
  // Going through Click keeps the key and the mouse on one path, and a disabled button also
  // disables the key. campo must find each of these columns, since its result is used without a
  // test.
  for (const auto& [coluna, b] : f3) {
    // A plain copy of the pointer is captured, because C++17 does not let a lambda capture a
    // structured binding. The table itself is gone after the constructor.
    TSpeedButton* botaoF3 = b;
    campo(QLatin1String(coluna))->OnKeyDown = [botaoF3](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == VK_F3 && botaoF3->isEnabled())
        botaoF3->Click();
    };
  }
  M_Observacao->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3 && B_InsereObservacao->isEnabled())
      B_InsereObservacao->Click();
  };
  // Handled at form level so that the key does not depend on which edit has the focus.
  OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F8 && B_InsereObservacao->isEnabled())
      B_InsereObservacao->Click();
  };
}

// The handler installed in FormShow captures this form while the query belongs to the list. It is
// removed first so that a later post in the list cannot call into a destroyed editor. Without a
// list there is nothing to detach.
TF_Fretes_CTRC_Detalhe::~TF_Fretes_CTRC_Detalhe() {
  if (TF_Fretes_CTRC* l = lista())
    l->Q_Fretes.beforePost = nullptr;
  destroyComponents();
}

// Gives the global list form, whose company choice, parameters and CT-e switches this form uses.
// It can be null, which the destructor tests; the editing methods use it without a test and so
// need the list to exist.
TF_Fretes_CTRC* TF_Fretes_CTRC_Detalhe::lista() const { return F_Fretes_CTRC; }

// Creates a bound edit and registers it under its column name in two maps: campos_ to find the
// edit, paginas_ to know which page to bring forward. The column name is the key, so a second edit
// for the same column would replace the first in both.
TDBEdit* TF_Fretes_CTRC_Detalhe::edita(QWidget* pai, const char* coluna, TTabSheet* pagina) {
  auto* e = new TDBEdit(this, pai, QStringLiteral("E_") + QLatin1String(coluna));
  e->setDataSource(&DS_Frete);
  e->setDataField(QLatin1String(coluna));
  campos_.insert(QLatin1String(coluna), e);
  paginas_.insert(QLatin1String(coluna), pagina);
  return e;
}

// These three read the current row of MainTable and need it assigned, which holds from FormShow
// on. Fields come back by reference, so assigning through f changes the row being edited.
zorda::data::Field& TF_Fretes_CTRC_Detalhe::f(const char* coluna) const { return MainTable->fieldByName(QLatin1String(coluna)); }
double TF_Fretes_CTRC_Detalhe::num(const char* coluna) const { return f(coluna).asFloat(); }
// Blanks count as empty, so a column holding only spaces fails the required checks.
bool TF_Fretes_CTRC_Detalhe::vazio(const char* coluna) const { return f(coluna).asString().trimmed().isEmpty(); }

// Puts the cursor on a column's edit wherever it is. The page is activated first because an edit
// on a hidden page cannot take the focus. A disabled edit still gets its page shown but no focus.
void TF_Fretes_CTRC_Detalhe::foca(const char* coluna) {
  TDBEdit* e = campo(QLatin1String(coluna));
  if (!e)
    return;
  if (TTabSheet* p = paginas_.value(QLatin1String(coluna)))
    PageControl1->setActivePage(p);
  if (e->isEnabled())
    e->setFocus(Qt::OtherFocusReason);
}

// A failed save check: its message, the page of the field in front, the field focused, no save.
void TF_Fretes_CTRC_Detalhe::falha(const QString& texto, const char* coluna, bool erro) {
  mensagem(texto, erro);
  // The message has been closed by now, so the focus set here is what the user returns to.
  foca(coluna);
  // Ends the save by an exception, so none of the statements after a failed check in ValidaFrete
  // runs.
  Abort();
}

// The common lookup path: focus the column, search, store the value, run the follow-up. The result
// argument is the position, counted from 1, of the column to return. The value is written into the
// field without typing, so the exit handler has to be called by hand. A search left without a
// choice changes nothing and skips the follow-up.
void TF_Fretes_CTRC_Detalhe::pesquisa(const char* coluna, const QString& sql, int resultado, const std::function<void()>& saida) {
  foca(coluna);
  const QVariant r = F_PesquisaGlobal2->Open(sql, resultado, 2, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  f(coluna).setValue(r);
  saida();
}

// Prepares the form for the current row. The order is essential: data source and state first, then
// the remembered old values, and only then the handlers that compare against them. A stored bill
// is filled by running the exit handlers, so opening and typing share one code path.
void TF_Fretes_CTRC_Detalhe::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  TF_Fretes_CTRC* l = lista();
  DS_Frete.setDataSet(MainTable);
  // From here on every post of this data set passes through ValidaFrete, including the one before
  // a document is added.
  MainTable->beforePost = [this](zorda::data::DataSet&) { ValidaFrete(); };
  // Read before the defaults are written. While it is true the address handlers overwrite the
  // bill's address columns without comparing keys.
  novo_ = MainTable->state() == DataSetState::Insert;
  AbreNotas();
  // While this is true PrecoFreteExit leaves the toll alone, so loading a stored price does not
  // replace the toll kept in the bill.
  InicForm = true;
  // NaturezaCargaExit proposes a CFOP only when the nature differs from this one, so merely
  // reopening a bill keeps its stored CFOP.
  v_old_natureza_carga = num("ID_NATUREZA_CARGA");
  PageControl1->setActivePage(TabCTRC);
  Valor_Frete = 0;
  if (novo_) {
    novoFrete();
  } else {
    // The stored keys are kept before the handlers run. An address corrected by hand in the bill
    // survives as long as the key stays the same; without them each opening would restore the
    // registered address.
    destinatarioGravado_ = num("ID_ENTIDADE_DESTINATARIO");
    consignatarioGravado_ = num("ID_ENTIDADE_CONSIGNATARIO");
    propriedadeDestGravada_ = num("ID_PROPRIEDADE_DESTINATARIO");
    if (num("ID_ENTIDADE_REMETENTE") != 0)
      RemetenteExit();
    // Comes after the entity, because the property overwrites the address, city, state and tax
    // captions that the entity has just set. The recipient follows the same order.
    if (num("PROPRIEDADE_RURAL_REMETENTE") == 1)
      PropriedadeRemetenteExit();
    if (num("ID_ENTIDADE_DESTINATARIO") != 0)
      DestinatarioExit();
    if (num("PROPRIEDADE_RURAL_DESTINATARIO") == 1)
      PropriedadeDestinatarioExit();
    if (num("ID_NATUREZA_CARGA") != 0)
      NaturezaCargaExit();
    if (num("ID_CIDADE_PLACA") != 0)
      CidadeExit(QStringLiteral("ID_CIDADE_PLACA"));
    if (num("ID_PRECO_FRETE") != 0) {
      // Old and current price are made equal, so this first exit cannot be taken for a change of
      // price.
      v_old_id_preco_frete = num("ID_PRECO_FRETE");
      PrecoFreteExit();
    }
    if (num("ID_CIDADE_COLETA") != 0)
      CidadeExit(QStringLiteral("ID_CIDADE_COLETA"));
    if (num("ID_CIDADE_ENTREGA") != 0)
      CidadeExit(QStringLiteral("ID_CIDADE_ENTREGA"));
  }
  // Brings both property edits and their buttons in line with the ticks, for new and stored bills
  // alike.
  PropriedadeClick(true);
  PropriedadeClick(false);
  // With a vehicle code these columns come from the vehicle register and are locked; without one
  // they are typed by hand. It is the same rule HabilitaBotoesVeiculo applies later, without its
  // query and its move of focus.
  const bool semVeiculo = vazio("CODIGO_VEICULO");
  for (const char* c : {"MARCA_VEICULO", "PLACA", "UF_PLACA_V", "PLACA_CARRETA"})
    campo(QLatin1String(c))->setEnabled(semVeiculo);
  SpeedButton3->setEnabled(semVeiculo);
  // Comes last, so a released bill still gets its captions filled before its pages are locked.
  if (num("LIBERADO") == 1)
    somenteLeituraLiberado();
  (void)l;
}

// Writes the proposal for a new bill into the inserted row: key, number, series, date and the
// fixed starting codes. Number and series depend on the company and CT-e switches of the list, so
// the company has to be selected there beforehand.
void TF_Fretes_CTRC_Detalhe::novoFrete() {
  TF_Fretes_CTRC* l = lista();
  const double empresa = l->empresaSelecionada();
  // The key is drawn now and not at saving, since AbreNotas and the document editor refer to the
  // bill by it.
  f("ID_FRETE_CTRC").setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_FRETE_CTRC")));
  // Gives an empty variant when the parameters are closed or have no row, so the callers need not
  // test that themselves.
  const auto par = [&](const char* c) -> QVariant {
    if (!l->Q_Parametros.isActive() || l->Q_Parametros.isEmpty())
      return QVariant();
    return l->Q_Parametros.fieldByName(QLatin1String(c)).asVariant();
  };
  const QVariant controla = par("CONTROLA_CTRC_EMPRESA");
  // Returns one row in environment 2, or in environment 1 when CT-e is in use, and otherwise none.
  // If 41 is the highest number counted in environment 2, the proposal is 42. Without a row the
  // number starts at 1. A null CONTROLA is bound as 0, which counts all companies without own
  // numbering together.
  auto q = consulta(kNumero, {{"EMPRESA", empresa},
                              {"CONTROLA", controla.isNull() ? QVariant(0) : controla},
                              {"UTILIZA", l->utilizaCte()},
                              {"AMBIENTE", l->ambienteCte()}});
  f("NUMERO_CTRC").setAsFloat(q->isEmpty() || q->field(0).isNull() ? 1 : q->field(0).asFloat());
  QString serie;
  // The same two conditions that pick the generated CT-e number pick the CT-e series. In the other
  // cases the series comes from the freight category, and "U" stands in when neither source has
  // one.
  if (l->utilizaCte() == 1 && l->ambienteCte() == 1) {
    serie = par("SERIE_CTE").toString();
  } else {
    auto c = consulta(kCategoriaFrete, {{"EMPRESA", empresa}});
    if (!c->isEmpty())
      serie = c->field(0).asString();
  }
  f("SERIE").setAsString(serie.isEmpty() ? QStringLiteral("U") : serie);
  // Midnight is set explicitly, so the issue date carries no time of day.
  f("DATA_EMISSAO").setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
  // The starting choices are Pago, Sebo, Ida and Normal, in the codes of the radio groups.
  // PrecoFreteExit replaces the freight type as soon as a price is chosen.
  f("QUEMPAGA").setAsInteger(0);
  f("TIPO_PRECO").setAsInteger(3);
  f("TIPO_VIAGEM").setAsString(QStringLiteral("I"));
  f("TIPO_SERVICO").setAsInteger(0);
  f("TIPO_FRETE").setAsString(QStringLiteral("P"));
  f("TIPO_CONHECIMENTO").setAsString(QStringLiteral("N"));
  f("PROPRIEDADE_RURAL_REMETENTE").setAsInteger(0);
  f("PROPRIEDADE_RURAL_DESTINATARIO").setAsInteger(0);
  // Explicit zeros spare the user from filling unused amounts. VALOR_SUBTOTAL is left out, as it
  // comes from the price or from typing.
  for (const char* c : {"VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "BASE_CALCULO", "ALIQUOTA",
                        "VALOR_ICMS", "CODIGO_FRETE"})
    f(c).setAsFloat(0);
  f("NOTA_PROPRIA").setAsInteger(1);
  // The bill starts unreleased, so FormShow leaves the form editable.
  f("LIBERADO").setAsInteger(0);
  f("SITUACAO_CTE").setAsString(QStringLiteral("D"));
  campo(QStringLiteral("PLACA"))->setEnabled(true);
  f("PLACA").setEditMask(QStringLiteral("lll 9a99"));
}

// Disables the direct children of the first two pages; Qt passes that on to everything inside
// them. The pages stay enabled, so the user can still browse. On the document page only the cargo
// group and the buttons are locked, which leaves the grid usable for scrolling.
void TF_Fretes_CTRC_Detalhe::somenteLeituraLiberado() {
  for (TTabSheet* p : {TabCTRC, TabAdicionais})
    for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      w->setEnabled(false);
  GroupMercadoria->setEnabled(false);
  for (TSpeedButton* b : {B_Adiciona, B_AlteraNota, B_ExcluiNota})
    b->setEnabled(false);
}

// Reloads the documents of the current bill. The query is closed first so that the new key takes
// effect on opening. Without a data set the key is 0. It runs on showing the form, after each
// document action and from the document editor's closing callback.
void TF_Fretes_CTRC_Detalhe::AbreNotas() {
  Q_FreteCTRCNota.close();
  Q_FreteCTRCNota.paramByName(QStringLiteral("ID_FRETE_CTRC")).setAsFloat(MainTable ? num("ID_FRETE_CTRC") : 0);
  Q_FreteCTRCNota.open();
}

void TF_Fretes_CTRC_Detalhe::B_AdicionaClick(TComponent*) {
  // A bill being typed is saved first: its documents need its row.
  if (MainTable->state() == DataSetState::Insert || MainTable->state() == DataSetState::Edit) {
    Grava();
    // The row now exists, so the address handlers go back to comparing keys instead of always
    // overwriting.
    novo_ = false;
    // Saving left edit mode, so it is entered again and the user can go on changing the bill after
    // adding the document. A check that fails in ValidaFrete aborts before this point, and no
    // document is added.
    MainTable->edit();
  }
  // The document editor learns from this which bill the document belongs to, so it is set before
  // the editor opens.
  F_Frete_CTRC_Nota->idFrete = num("ID_FRETE_CTRC");
  zorda::data::Query* notas = &Q_FreteCTRCNota;
  F_Frete_CTRC_Nota->NovoRegistro(notas);
  AbreNotas();
}

// Does nothing without a current document. The bill need not be saved first here: a listed
// document already belongs to a stored bill. The list is reloaded afterwards because its joined
// and computed columns come only from the select.
void TF_Fretes_CTRC_Detalhe::B_AlteraNotaClick(TComponent*) {
  if (!Q_FreteCTRCNota.isActive() || Q_FreteCTRCNota.isEmpty())
    return;
  F_Frete_CTRC_Nota->idFrete = num("ID_FRETE_CTRC");
  zorda::data::Query* notas = &Q_FreteCTRCNota;
  F_Frete_CTRC_Nota->AlteraRegistro(notas);
  AbreNotas();
}

// Needs a current document, as the change button does; reloading afterwards takes the deleted row
// out of the grid.
void TF_Fretes_CTRC_Detalhe::B_ExcluiNotaClick(TComponent*) {
  if (!Q_FreteCTRCNota.isActive() || Q_FreteCTRCNota.isEmpty())
    return;
  zorda::data::Query* notas = &Q_FreteCTRCNota;
  F_Frete_CTRC_Nota->ExcluiRegistro(notas);
  AbreNotas();
}

// Renews base and total from the five components. With 100.10, 5.05, 0, 12.30 and 0 the base is
// 117.45; if the parameters put the ICMS on the payer and the tax is 14.09, the total is 131.54,
// otherwise 117.45. The tax is only read here; AliquotaExit calculates it.
void TF_Fretes_CTRC_Detalhe::Calcula_Total() {
  if (!MainTable || !MainTable->isActive())
    return;
  // The components summed as the decimals they are.
  const auto d = [this](const char* c) { return ora::Exact::fromNumber(num(c)); };
  const ora::Exact base = d("VALOR_SUBTOTAL") + d("VALOR_SEC_CAT") + d("VALOR_DESPESAS") + d("VALOR_PEDAGIO") + d("VALOR_OUTROS");
  f("BASE_CALCULO").setAsFloat(base.toDouble());
  const TF_Fretes_CTRC* l = lista();
  // Closed or empty parameters count as "not charged to the payer", so the total then equals the
  // base.
  const bool tomador = l->Q_Parametros.isActive() && !l->Q_Parametros.isEmpty() &&
                       l->Q_Parametros.fieldByName(QStringLiteral("ICMS_PAGO_TOMADOR")).asFloat() != 0;
  f("VALOR_TOTAL").setAsFloat((tomador ? base + d("VALOR_ICMS") : base).toDouble());
}

// Derives the freight value from the weight in kilos and the rate per ton. It works only with a
// rate loaded by PrecoFreteExit and a positive weight; otherwise a freight value typed by hand
// stays as it is.
void TF_Fretes_CTRC_Detalhe::ValorFreteEnter() {
  // Example: 12345 kg at 87.50 a ton is 1080.1875, which becomes 1080.188 and then 1080.19. The
  // two roundings are not the same as one: 10.0146 becomes 10.015 and then 10.02, while a single
  // step would give 10.01.
  if (Valor_Frete > 0 && num("PESO_FRETE") > 0) {
    // The tons times the rate on the decimals, to three places and then two, halves to even.
    const ora::Exact v = ora::Exact::fromNumber(num("PESO_FRETE")) * ora::Exact::fromNumber(Valor_Frete) * ora::Exact::fromUnits(1, 3);
    f("VALOR_SUBTOTAL").setAsFloat(v.rounded(3, ora::Rounding::HalfEven).rounded(2, ora::Rounding::HalfEven).toDouble());
  }
}

// Calculates the tax when the rate is left. It looks at the text shown in both edits, and a blank
// or "0,00" leaves the tax column untouched. The total is not renewed here; it takes in the new
// tax at the next Calcula_Total, for example on entering the total.
void TF_Fretes_CTRC_Detalhe::AliquotaExit() {
  const auto zero = [](const QString& t) { return t.trimmed().isEmpty() || t.trimmed() == QLatin1String("0,00"); };
  if (zero(campo(QStringLiteral("BASE_CALCULO"))->Text()) || zero(campo(QStringLiteral("ALIQUOTA"))->Text()))
    return;
  // Unrounded, the decimal product: 1.13 at 17.5 % is 0.19775 (double made it 0.19774999999999998,
  // which the column kept as 0.1977).
  f("VALOR_ICMS").setAsFloat(
      (ora::Exact::fromNumber(num("BASE_CALCULO")) * ora::Exact::fromNumber(num("ALIQUOTA")) * ora::Exact::fromUnits(1, 2)).toDouble());
}

// Remembers the price on entry, so that leaving the edit unchanged does not bring the toll back
// from the price table.
void TF_Fretes_CTRC_Detalhe::PrecoFreteEnter() { v_old_id_preco_frete = num("ID_PRECO_FRETE"); }

// Loads the chosen price: rate, description, freight type and, on a real change, the toll. It then
// recalculates freight value, base and total, also when FormShow runs it for a stored bill.
void TF_Fretes_CTRC_Detalhe::PrecoFreteExit() {
  struct Fim {
    // Holds InicForm by reference and clears it on every way out, including the early returns, so
    // the loading phase ends with the first call however it turns out.
    bool& b;
    ~Fim() { b = false; }
  } fim{InicForm};
  // No price means no rate, and with a rate of 0 ValorFreteEnter no longer touches the freight
  // value: the user may type it.
  if (vazio("ID_PRECO_FRETE") || num("ID_PRECO_FRETE") == 0) {
    Valor_Frete = 0;
    return;
  }
  auto q = consulta("SELECT VALOR_FRETE, NVL(VALOR_PEDAGIO, 0) VALOR_PEDAGIO, COMPLEMENTO_CIDADE, TIPO_FRETE"
                    " FROM ZORDA_PEC.PRECO_FRETE WHERE ID_PRECO_FRETE = :ID AND CODIGO_EMPRESA = :EMPRESA",
                    {{"ID", num("ID_PRECO_FRETE")}, {"EMPRESA", lista()->empresaSelecionada()}});
  // The price must belong to the selected company, so a valid code of another company is refused
  // as well. The column is cleared after the focus has returned to it.
  if (q->isEmpty()) {
    mensagem(u("Código preço frete inválido"), true);
    foca("ID_PRECO_FRETE");
    f("ID_PRECO_FRETE").clear();
    return;
  }
  Valor_Frete = q->fieldByName(QStringLiteral("VALOR_FRETE")).asFloat();
  lbPrecoFrete->setCaption(q->fieldByName(QStringLiteral("COMPLEMENTO_CIDADE")).asString());
  f("TIPO_PRECO").setValue(q->fieldByName(QStringLiteral("TIPO_FRETE")).asVariant());
  // The toll of the table replaces the typed one only when the user changed the price. Going from
  // price 7 to 9 brings the toll of 9; leaving 7 as it was keeps a corrected toll.
  if (!InicForm && num("ID_PRECO_FRETE") != v_old_id_preco_frete)
    f("VALOR_PEDAGIO").setAsFloat(q->fieldByName(QStringLiteral("VALOR_PEDAGIO")).asFloat());
  lbValorTonelada->setCaption(zorda::data::formatDecimal(ora::Exact::fromNumber(Valor_Frete), QStringLiteral("###,##0.00")));
  foca("VALOR_SUBTOTAL");
  // Called directly because foca may not move the cursor, for instance when the edit is disabled.
  // It has to come before Calcula_Total, which sums the value written here.
  ValorFreteEnter();
  Calcula_Total();
}

// Requires a cargo nature, shows its description and, if it differs from the one at opening, looks
// for a CFOP for the pair of states. The comparison value is not renewed here, so each exit with a
// changed nature searches again.
void TF_Fretes_CTRC_Detalhe::NaturezaCargaExit() {
  v_new_natureza_carga = num("ID_NATUREZA_CARGA");
  if (vazio("ID_NATUREZA_CARGA")) {
    mensagem(u("A Natureza da Carga é de preenchimento Obrigatório!"));
    foca("ID_NATUREZA_CARGA");
    return;
  }
  // A code without a description empties the caption instead of leaving the previous nature's
  // text.
  const QVariant d = RetornaValor(QStringLiteral("ZORDA_PEC.NATUREZA_CARGA"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("ID_NATUREZA_CARGA"), QString(), v_new_natureza_carga);
  lbNatureza->setCaption(d.isNull() ? QString() : d.toString());
  // A refused pair ends the exit where it began: the cursor stays on the cargo nature.
  if (v_new_natureza_carga != v_old_natureza_carga &&
      !Frete_Natureza_Operacao(f("QUEMPAGA").asInteger(), lbUFRemetente->Caption(), f("UF_DESTINATARIO").asString()))
    foca("ID_NATUREZA_CARGA");
}

// Proposes the CFOP from sender and recipient states. False means an input was missing and has
// been reported; true says only that the inputs were complete, even if no rule was found. The
// sender's state comes from a caption, so RemetenteExit or the property handler must have filled
// it first.
bool TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(int QuemPaga, const QString& UFRemetente, const QString& UFDestinatario) {
  // A lone hyphen counts as no state, just like a blank.
  const auto semUF = [](const QString& uf) { return uf.trimmed().isEmpty() || uf.trimmed() == QLatin1String("-"); };
  if (semUF(UFRemetente)) {
    ShowMessage(u("U.F. do Remetente inexistente ou não Informado!"));
    return false;
  }
  if (semUF(UFDestinatario)) {
    ShowMessage(u("U.F. do Destinatário inexistente ou não Informado!"));
    return false;
  }
  if (QuemPaga < 0 || QuemPaga > 3) {
    ShowMessage(u("Tipo de Frete(Pago/A Pagar) não Informado!"));
    return false;
  }
  auto q = consulta("SELECT N.CODIGO_NATUREZA_OPERACAO FROM ZORDA_VEN.NATUREZA_OPERACAO_FRETE N"
                    " JOIN ZORDA_MAT.ESTADO R ON R.UF = N.UF_REMETENTE JOIN ZORDA_MAT.ESTADO D ON D.UF = N.UF_DESTINATARIO"
                    " WHERE N.UF_REMETENTE = :REMETENTE AND N.UF_DESTINATARIO = :DESTINATARIO ORDER BY N.ID_NATUREZA_OPERACAO_FRETE",
                    {{"REMETENTE", UFRemetente.trimmed()}, {"DESTINATARIO", UFDestinatario.trimmed()}});
  // Of several rules for one pair the one with the lowest key wins, through the ORDER BY. Without
  // a rule the CFOP already in the bill stays.
  if (!q->isEmpty())
    f("CODIGO_NATUREZA_OPERACAO").setValue(q->field(0).asVariant());
  return true;
}

// Fills captions only and writes nothing to the bill. An unknown code empties all six, so no data
// of the previous sender stays on screen. The state caption is also the input for the CFOP
// proposal.
void TF_Fretes_CTRC_Detalhe::RemetenteExit() {
  auto q = consulta("SELECT NOME, ENDERECO || ' ' || NUMERO ENDERECO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO FROM ZORDA_VEN.ENTIDADE"
                    " WHERE ID_ENTIDADE = :ID",
                    {{"ID", num("ID_ENTIDADE_REMETENTE")}});
  const bool achou = !q->isEmpty();
  const auto v = [&](int i) { return achou ? q->field(i).asString() : QString(); };
  lbNomeRemetente->setCaption(v(0));
  lbEndRemetente->setCaption(v(1));
  lbCidRemetente->setCaption(v(2));
  lbUFRemetente->setCaption(v(3));
  lbCpfRemetente->setCaption(v(4));
  lbInscRemetente->setCaption(v(5));
}

namespace {
// Shared by the sender and recipient handlers, which read it by position. The left joins keep a
// property without a postal code or city, with those columns null. The tax number falls back to
// the owner's when the property has none.
const char* const kPropriedade =
    "SELECT P.DESCRICAO, CI.DESCRICAO CIDADE, CI.UF, NVL(P.CNPJ, E.CPF_CNPJ) CPF_CNPJ, P.INSCRICAO_PRODUTOR"
    " FROM ZORDA_PEC.PROPRIEDADE_RURAL P LEFT JOIN ZORDA_FIN.CEP C ON C.CEP = P.CEP"
    " LEFT JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"
    " WHERE P.ID_PROPRIEDADE_RURAL = :ID";
}

// Replaces the entity's address and tax captions with those of the property; the name stays the
// entity's. An unknown property changes nothing, so the entity's data remain visible.
void TF_Fretes_CTRC_Detalhe::PropriedadeRemetenteExit() {
  auto q = consulta(kPropriedade, {{"ID", num("ID_PROPRIEDADE_REMETENTE")}});
  if (q->isEmpty())
    return;
  lbEndRemetente->setCaption(q->field(0).asString());
  lbCidRemetente->setCaption(q->field(1).asString());
  lbUFRemetente->setCaption(q->field(2).asString());
  lbCpfRemetente->setCaption(q->field(3).asString());
  lbInscRemetente->setCaption(q->field(4).asString());
}

// Read-only edits, unlike disabled ones, can still take the focus and be copied from.
void TF_Fretes_CTRC_Detalhe::editavelEnderecoDestinatario(bool editavel) {
  for (const char* c : {"ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO", "UF_DESTINATARIO"})
    campo(QLatin1String(c))->setReadOnly(!editavel);
}

// Shows the recipient and copies the address into the bill. For a stored bill that happens only
// when the key differs from the one at opening, so an address changed in the bill is not
// overwritten. Name and tax captions are renewed in either case.
void TF_Fretes_CTRC_Detalhe::DestinatarioExit() {
  auto q = consulta("SELECT NOME, ENDERECO || ' ' || NUMERO ENDERECO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO, TIPO_ENTIDADE"
                    " FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID",
                    {{"ID", num("ID_ENTIDADE_DESTINATARIO")}});
  const bool achou = !q->isEmpty();
  const auto v = [&](int i) { return achou ? q->field(i).asString() : QString(); };
  lbNomeDestinatario->setCaption(v(0));
  if (achou && (novo_ || num("ID_ENTIDADE_DESTINATARIO") != destinatarioGravado_)) {
    f("ENDERECO_DESTINATARIO").setAsString(v(1));
    f("CIDADE_DESTINATARIO").setAsString(v(2));
    f("UF_DESTINATARIO").setAsString(v(3));
  }
  lbCpfDestinatario->setCaption(v(4));
  lbInscDestinatario->setCaption(v(5));
  // Only entities of type 'E' allow the address to be typed. An unknown code gives an empty type
  // and therefore a read-only address.
  editavelEnderecoDestinatario(v(6) == QLatin1String("E"));
}

void TF_Fretes_CTRC_Detalhe::PropriedadeDestinatarioExit() {
  auto q = consulta(kPropriedade, {{"ID", num("ID_PROPRIEDADE_DESTINATARIO")}});
  if (q->isEmpty())
    return;
  // The same rule as for the entity, but with the property's own stored key. On a new bill the
  // property's address replaces the one DestinatarioExit has just written.
  if (novo_ || num("ID_PROPRIEDADE_DESTINATARIO") != propriedadeDestGravada_) {
    f("ENDERECO_DESTINATARIO").setAsString(q->field(0).asString());
    f("CIDADE_DESTINATARIO").setAsString(q->field(1).asString());
    f("UF_DESTINATARIO").setAsString(q->field(2).asString());
  }
  lbCpfDestinatario->setCaption(q->field(3).asString());
  lbInscDestinatario->setCaption(q->field(4).asString());
}

// Unlike the other parties, the consignee's name and tax data are columns of the bill and are
// rewritten on each exit. The address follows only for a new bill or a changed key. An unknown or
// cleared code blanks the columns written, which is how a consignee is removed.
void TF_Fretes_CTRC_Detalhe::ConsignatarioExit() {
  auto q = consulta("SELECT NOME, ENDERECO || ' ' || NUMERO ENDERECO, CIDADE, UF, CPF_CNPJ, RG_INSCRICAO FROM ZORDA_VEN.ENTIDADE"
                    " WHERE ID_ENTIDADE = :ID",
                    {{"ID", num("ID_ENTIDADE_CONSIGNATARIO")}});
  const bool achou = !q->isEmpty();
  const auto v = [&](int i) { return achou ? q->field(i).asString() : QString(); };
  f("NOME_CONSIGNATARIO").setAsString(v(0));
  if (novo_ || num("ID_ENTIDADE_CONSIGNATARIO") != consignatarioGravado_) {
    f("ENDERECO_CONSIGNATARIO").setAsString(v(1));
    f("CIDADE_CONSIGNATARIO").setAsString(v(2));
    f("UF_CONSIGNATARIO").setAsString(v(3));
  }
  f("CPF_CNPJ_CONSIGNATARIO").setAsString(v(4));
  f("RG_INSC_CONSIGNATARIO").setAsString(v(5));
}

// One handler for the three city columns: the column name picks the pair of labels, and anything
// other than plate or pickup falls to the delivery pair. An unknown city empties both labels.
void TF_Fretes_CTRC_Detalhe::CidadeExit(const QString& coluna) {
  auto q = consulta("SELECT DESCRICAO, UF FROM ZORDA_FIN.CIDADE WHERE ID_CIDADE = :ID",
                    {{"ID", MainTable->fieldByName(coluna).asFloat()}});
  const QString nome = q->isEmpty() ? QString() : q->field(0).asString();
  const QString uf = q->isEmpty() ? QString() : q->field(1).asString();
  TLabel* n = coluna == QLatin1String("ID_CIDADE_PLACA") ? lbCidadePlaca : coluna == QLatin1String("ID_CIDADE_COLETA") ? lbCidadeColeta : lbCidadeEntrega;
  TLabel* e = coluna == QLatin1String("ID_CIDADE_PLACA") ? lbUFPlaca : coluna == QLatin1String("ID_CIDADE_COLETA") ? lbUFColeta : lbUFEntrega;
  n->setCaption(nome);
  e->setCaption(uf);
}

// Switches between a registered vehicle, whose make, plates and state are copied and locked, and a
// vehicle typed by hand with those edits open.
void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo() {
  const auto habilita = [&](bool h) {
    for (const char* c : {"MARCA_VEICULO", "PLACA", "UF_PLACA_V", "PLACA_CARRETA"})
      campo(QLatin1String(c))->setEnabled(h);
    SpeedButton3->setEnabled(h);
    // The plate's city is not part of the vehicle register query, so it stays editable in both
    // modes.
    campo(QStringLiteral("ID_CIDADE_PLACA"))->setEnabled(true);
    b_Cidade_Veiculo->setEnabled(true);
  };
  if (vazio("CODIGO_VEICULO")) {
    habilita(true);
    return;
  }
  auto d = consulta("SELECT SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(:C), 1, 30) FROM DUAL", {{"C", num("CODIGO_VEICULO")}});
  // A select from DUAL returns a row for any code, so an unknown vehicle shows up as a null
  // description and not as an empty result. The edits are opened again, so the data can be typed
  // instead.
  if (d->isEmpty() || d->field(0).isNull()) {
    mensagem(u("O veículo informado não existe cadastrado no módulo patrimonial!"), true);
    foca("CODIGO_VEICULO");
    habilita(true);
    return;
  }
  f("DESCRICAO_VEICULO").setAsString(d->field(0).asString());
  // The focus moves on before the edits are locked further down, so it is not left on one that is
  // about to be disabled.
  foca("ID_CIDADE_PLACA");
  auto q = consulta("SELECT SUBSTR(M.DESCRICAO, 1, 15) MARCA, E.NUMERO_PLACA, E.UF_PLACA, E.PLACA_CARRETA FROM ZORDA_FRO.EQUIPAMENTO E"
                    " LEFT JOIN ZORDA_FRO.MARCA M ON M.CODIGO_MARCA = E.CODIGO_MARCA WHERE E.CODIGO_EQUIPAMENTO = :C",
                    {{"C", num("CODIGO_VEICULO")}});
  if (!q->isEmpty()) {
    f("MARCA_VEICULO").setAsString(q->field(0).asString());
    f("PLACA").setAsString(q->field(1).asString());
    f("UF_PLACA_V").setAsString(q->field(2).asString().trimmed());
    f("PLACA_CARRETA").setAsString(q->field(3).asString());
  }
  habilita(false);
}

// A blank state is accepted. An unknown one is reported and the cursor returns, but the typed
// value stays for correction.
void TF_Fretes_CTRC_Detalhe::UFPlacaExit() {
  if (vazio("UF_PLACA_V"))
    return;
  auto q = consulta("SELECT 1 FROM ZORDA_MAT.ESTADO WHERE UF = :UF", {{"UF", f("UF_PLACA_V").asString().trimmed()}});
  if (q->isEmpty()) {
    mensagem(u("Unidade de Federação não localizada! Verifique se foi informada corretamente."));
    foca("UF_PLACA_V");
  }
}

// The carrier's name is copied into the bill beside its key. A code that finds nothing writes an
// empty name, so no old name stays with a new code.
void TF_Fretes_CTRC_Detalhe::TransportadoraExit() {
  auto q = consulta("SELECT RAZAO_SOCIAL FROM ZORDA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :S",
                    {{"S", num("TRANSPORTADORA")}});
  f("RAZAO_SOCIAL_TRANSPORTADORA").setAsString(q->isEmpty() ? QString() : q->field(0).asString());
}

// Works like the carrier: the name follows the code, and a code that finds nothing writes an empty
// one.
void TF_Fretes_CTRC_Detalhe::MotoristaExit() {
  auto q = consulta("SELECT NOME FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :C", {{"C", num("CODIGO_MOTORISTA")}});
  f("NOME_MOTORISTA").setAsString(q->isEmpty() ? QString() : q->field(0).asString());
}

// The reduced rate can be typed only for a tax situation with a reduction type. ValidaFrete
// requires it under the same condition when CT-e is in use.
void TF_Fretes_CTRC_Detalhe::SituacaoTributariaExit() {
  auto q = consulta("SELECT NVL(CODIGO_TIPO_REDUCAO, 0) FROM ZORDA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                    {{"C", f("SITUACAO_TRIBUTACAO_ICMS").asString()}});
  campo(QStringLiteral("ALIQUOTA_REDUCAO"))->setEnabled(!q->isEmpty() && q->field(0).asFloat() != 0);
}

// Shows or hides the property edit and its button according to the tick of the chosen party.
// FormShow calls it once for each party, the check boxes on each click.
void TF_Fretes_CTRC_Detalhe::PropriedadeClick(bool remetente) {
  TDBCheckBox* c = remetente ? CB_PropRemetente : CB_PropDestinatario;
  const char* coluna = remetente ? "ID_PROPRIEDADE_REMETENTE" : "ID_PROPRIEDADE_DESTINATARIO";
  const bool marcado = c->Checked();
  campo(QLatin1String(coluna))->setVisible(marcado);
  (remetente ? B_PropriedadeRemet : B_PropriedadeDest)->setVisible(marcado);
  // Removing the tick also drops the property key, so a hidden column cannot be saved with an old
  // value. In browse state the row must not be written, so the key is left alone.
  if (!marcado && !f(coluna).isNull() && MainTable->state() != DataSetState::Browse)
    f(coluna).clear();
}

// Appends the company's standard text on a new line, or sets it alone when the observation is
// empty. The limit looks at the text already there: 92 characters still pass, 93 are refused.
void TF_Fretes_CTRC_Detalhe::B_InsereObservacaoClick(TComponent*) {
  const QString atual = f("OBSERVACAO").asString();
  if (atual.size() > 92) {
    mensagem(u("Não há espaço suficiente para colar a Observação padrão!!!"));
    return;
  }
  const TF_Fretes_CTRC* l = lista();
  const QString padrao = l->Q_Parametros.isActive() && !l->Q_Parametros.isEmpty()
                             ? l->Q_Parametros.fieldByName(QStringLiteral("OBSERVACAO_CTRC")).asString()
                             : QString();
  f("OBSERVACAO").setAsString(atual.isEmpty() ? padrao : atual + QLatin1Char('\n') + padrao);
}

// Appends a temperature instruction taken from the products of the transported own invoice. A
// third-party invoice, or one without chilled or frozen products, adds no instruction.
void TF_Fretes_CTRC_Detalhe::SpeedButton2Click(TComponent*) {
  auto q = consulta("SELECT DISTINCT T.DESCRICAO FROM ZORDA_MAT.NOTA_SAIDA N"
                    " JOIN ZORDA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
                    " JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                    " JOIN ZORDA_VEN.TIPO_CONSERVACAO T ON T.ID_TIPO_CONSERVACAO = P.ID_TIPO_CONSERVACAO"
                    " WHERE N.NOTA_SAIDA = :NOTA AND T.DESCRICAO IN ('RESFRIADO', 'CONGELADO') ORDER BY T.DESCRICAO",
                    {{"NOTA", num("NOTA_SAIDA_TRANSPORTADA")}});
  QString texto;
  if (!q->isEmpty() && num("NOTA_PROPRIA") == 1)
    texto = q->field(0).asString() == QLatin1String("CONGELADO") ? QStringLiteral("MANTER CONGELADO DE -25C A -15C ")
                                                                 : QStringLiteral("MANTER RESFRIADO DE 0C A 5C ");
  const QString atual = f("OBSERVACAO").asString();
  f("OBSERVACAO").setAsString(atual.isEmpty() ? texto : atual + QLatin1Char('\n') + texto);
}

// The last check before a post. It fills what can be derived, applies the CT-e requirements if the
// company uses it and then those valid for every bill; the questions come at the end. A failure
// aborts, so the row stays unsaved and in editing.
void TF_Fretes_CTRC_Detalhe::ValidaFrete() {
  TF_Fretes_CTRC* l = lista();
  const bool cte = l->utilizaCte() == 1;
  if (vazio("DATA_RETORNO"))
    f("DATA_RETORNO").setValue(f("DATA_EMISSAO").asVariant());
  if (vazio("NUMERO_CTRC"))
    falha(u("É necessário Informar o número CTRC!"), "NUMERO_CTRC");
  if (vazio("DATA_EMISSAO"))
    falha(u("É necessário Informar a data de Emissão!"), "DATA_EMISSAO");
  // Runs its query at each call, so it reads the tax situation as it stands in the row at that
  // moment.
  const auto situacao = [&] {
    return consulta("SELECT NVL(CODIGO_TIPO_REDUCAO, 0) FROM ZORDA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                    {{"C", f("SITUACAO_TRIBUTACAO_ICMS").asString()}});
  };
  if (cte) {
    if (vazio("ID_CIDADE_COLETA"))
      falha(u("É necessário Informar o Local de Coleta!"), "ID_CIDADE_COLETA");
    if (vazio("TOTAL_FATURA"))
      falha(u("É necessário Informar o Valor da Fatura!"), "TOTAL_FATURA");
    if (vazio("ID_CIDADE_ENTREGA"))
      falha(u("É necessário Informar o Local da Entrega!"), "ID_CIDADE_ENTREGA");
    if (vazio("ID_ENTIDADE_REMETENTE"))
      falha(u("É necessário Informar dados do Remetente!"), "ID_ENTIDADE_REMETENTE");
    if (vazio("ID_ENTIDADE_DESTINATARIO"))
      falha(u("É necessário Informar dados do Destinatário!"), "ID_ENTIDADE_DESTINATARIO");
    if (vazio("SITUACAO_TRIBUTACAO_ICMS"))
      falha(u("É necessário Informar a Situação Tributária do ICMS!"), "SITUACAO_TRIBUTACAO_ICMS");
    {
      // An unknown tax situation passes this test, because it has its own message further down.
      auto s = situacao();
      if (!s->isEmpty() && s->field(0).asFloat() != 0 && num("ALIQUOTA_REDUCAO") == 0)
        falha(u("É necessário informar o campo Alíquota de Redução!"), "ALIQUOTA_REDUCAO");
    }
    if (vazio("CODIGO_NATUREZA_OPERACAO"))
      falha(u("É necessário Informar o CFOP."), "CODIGO_NATUREZA_OPERACAO");
    // The payer is a radio group and not an edit registered by edita, so falha could not focus it;
    // page and focus are set by hand.
    if (vazio("QUEMPAGA")) {
      mensagem(u("É necessário Informar o campo Quem Paga do Frete!"));
      PageControl1->setActivePage(TabCTRC);
      RG_QuemPaga->setFocus(Qt::OtherFocusReason);
      Abort();
    }
    if (vazio("CODIGO_VEICULO"))
      falha(u("É necessário Informar o campo Código Veículo!"), "CODIGO_VEICULO");
    if (situacao()->isEmpty())
      falha(u("Situação Tributária ICMS inexistente !"), "SITUACAO_TRIBUTACAO_ICMS", true);
  }
  // These assignments come after the CT-e checks and before the general ones, so a later failure
  // leaves them in the row being edited. The company is always the one selected in the list,
  // whatever the row held.
  f("OBSERVACAO").setAsString(f("OBSERVACAO").asString().toUpper());
  f("CODIGO_EMPRESA").setAsFloat(l->empresaSelecionada());
  // Only a change to an existing row records the user and the altered mark; a new bill gets
  // neither here.
  if (MainTable->state() == DataSetState::Edit) {
    f("USUARIO_ALTERACAO").setAsString(RetornaUsuario());
    f("ALTERADO").setAsInteger(1);
  }
  // Stricter than the CT-e tests above: a code of 0 also counts as missing. These checks apply to
  // every company, so a 0 that passed as "not blank" above is stopped here.
  const auto semCodigo = [&](const char* c) { return vazio(c) || num(c) == 0; };
  if (semCodigo("ID_ENTIDADE_REMETENTE"))
    falha(u("O campo Entidade do Remetente não foi informado!"), "ID_ENTIDADE_REMETENTE");
  if (semCodigo("ID_ENTIDADE_DESTINATARIO"))
    falha(u("O campo Entidade do Destinatário não foi informado!"), "ID_ENTIDADE_DESTINATARIO");
  if (semCodigo("ID_NATUREZA_CARGA"))
    falha(u("O campo Natureza Carga não foi informado!"), "ID_NATUREZA_CARGA");
  if (semCodigo("ID_CIDADE_COLETA"))
    falha(u("O campo Local de Coleta não foi informado!"), "ID_CIDADE_COLETA");
  if (semCodigo("ID_CIDADE_ENTREGA"))
    falha(u("O campo Local de Entrega não foi informado!"), "ID_CIDADE_ENTREGA");
  if (vazio("CODIGO_NATUREZA_OPERACAO"))
    falha(u("O campo CFOP não foi informado!"), "CODIGO_NATUREZA_OPERACAO");
  // The code is cut to its whole part before the search, so 5353.2 is looked up as 5353. Only
  // operations of type 'S' count, the same ones the CFOP lookup offers.
  if (consulta("SELECT 1 FROM ZORDA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = TRUNC(:C) AND OPERACAO = 'S'",
               {{"C", num("CODIGO_NATUREZA_OPERACAO")}})
          ->isEmpty())
    falha(u("Natureza de Operação inexistente !"), "CODIGO_NATUREZA_OPERACAO", true);
  // The trip is optional, and a mismatch only asks. A bill without a driver binds null, which
  // matches no trip, so the question also appears then.
  if (!vazio("ID_VIAGEM_TRANSPORTADORA")) {
    auto v = consulta("SELECT 1 FROM ZORDA_VEN.VIAGEM_TRANSPORTADORA WHERE ID_VIAGEM_TRANSPORTADORA = :V"
                      " AND CODIGO_MOTORISTA = :M AND PLACA_VEICULO = :P",
                      {{"V", num("ID_VIAGEM_TRANSPORTADORA")}, {"M", f("CODIGO_MOTORISTA").asVariant()}, {"P", f("PLACA").asString()}});
    if (v->isEmpty() && !confirma(u("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ")))
      Abort();
  }
  if (!vazio("CODIGO_VEICULO") && cte) {
    auto e = consulta("SELECT RNTRC FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :C", {{"C", num("CODIGO_VEICULO")}});
    // Stops only when the vehicle exists and its RNTRC is blank; a code without a row in the
    // equipment table passes this test.
    if (!e->isEmpty() && e->field(0).asString().trimmed().isEmpty())
      falha(u("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!"), "CODIGO_VEICULO", true);
  }
  auto c = consulta(kCategoriaFrete, {{"EMPRESA", l->empresaSelecionada()}});
  // Asks when the freight category has its flag set to 1 and at least one of the four columns of
  // the transported invoice is blank. Yes saves anyway; any other answer aborts. Without a
  // category no question is asked.
  if (!c->isEmpty() && c->field(1).asInteger() == 1 &&
      (vazio("SERIE_NF_TRANSPORTADA") || vazio("EMISSAO_NF_TRANSPORTADA") || vazio("TOTAL_NF_TRANSPORTADA") ||
       vazio("MODELO_NF_TRANSPORTADA")) &&
      !confirma(u("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para gerar o arquivo "
                  "70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal transportada, essas informações "
                  "são necessárias para geração do Sintegra. Deseja Continuar? ")))
    Abort();
}

}  // namespace zorda::transport::integrations
