// "&Importar" of the NF-e 2.00 / CT-e 1.04 import form: the checks, then in one transaction the
// header, the supplier codes, the unit conversions and mappings, the items merged per material with
// their credits and the cost lines of the listed orders, the tax generation, the orders delivered,
// the payables, the related documents and the XML whole; the commit; then the messages, the source's
// key field cleared, the form closed and the unit-cost pass through the inbound item editor.

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/EtapasImportacao.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/LeituraImpostos.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_sql.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_sql.h"

#include <QMap>

#include <algorithm>

namespace zorda::purchasing::xmlimport {

namespace {

const QString kInformacao = QStringLiteral(".:: Informação ::.");

// Callers depend on this never returning: the checks in B_GravaClick carry on below the call with
// no else branch. When gravaNota or gravaItens reach it, the stop passes through the catch in
// B_GravaClick, so what was written up to then is rolled back.
[[noreturn]] void informa(const QString& texto, const QString& titulo = kInformacao) {
  ui::MessageBox(texto, titulo, ui::MB_ICONINFORMATION);
  ui::Abort();
}

[[noreturn]] void inativo() {
  ui::MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                 ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
  ui::Abort();
}

// A null that still carries the type double. Its isValid() is true and only isNull() tells it
// apart from a number, unlike the invalid QVariant that the lookups below test for when no row is
// found.
QVariant nulo() {
  return QVariant(QMetaType(QMetaType::Double));
}

}  // namespace

// The shared check answers with the refusal text, and an empty text means allowed. This method
// only shows the text and returns false; stopping the posting is left to the caller, as gravaItens
// does.
bool TF_Nota_Entrada_DE_PARA_Produtos::AlmoxarifadoPermitido(double almoxarifado, double material) {
  const QString texto = AlmoxarifadoNaoPermitido(almoxarifado, material);
  if (texto.isEmpty()) return true;
  ui::MessageDlg(texto, ui::TMsgDlgType::mtInformation, ui::TMsgDlgBtn::mbOK);
  return false;
}

// Unlike AlmoxarifadoPermitido this does not report back: an unknown unit ends the posting here. A
// lookup that yields nothing converts to 0 and is refused as well.
void TF_Nota_Entrada_DE_PARA_Produtos::validaUnidadeMedida(const QString& unidade) {
  if (Comando(sql::Q_UnidadeMedida)("UNIDADE", unidade).valor().toInt() > 0) return;
  informa(QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"), QStringLiteral("Nota Entrada"));
}

// Everything that can be checked without writing is checked before the transaction opens. The
// remaining checks (quantities, warehouse, unit, the suppliers of the titles) run inside gravaNota
// and undo the posting when they fail.
void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick(ui::TComponent*) {
  // The number is assigned only after the commit, so a posting that failed leaves it at 0 and can
  // be tried again from the same form, while a posted document is refused here.
  if (SequencialNotaEntrada > 0)
    throw ui::Error(QStringLiteral("Documento %1 já importado (nota de entrada %2).")
                        .arg(NumeroNota, QString::number(SequencialNotaEntrada, 'g', 15)));
  if (const QString recusa = RecusaDocumentoLancado(Origem.CodigoEmpresa, IdEntidade, NumeroNota, Serie, Especie, ChaveAcessoNFe);
      !recusa.isEmpty())
    throw ui::Error(recusa);
  // gravaItens only ever switches this on, so it has to be cleared per attempt; otherwise a failed
  // attempt with a credited item would still trigger the unit-cost pass after a later posting
  // without credits.
  geraCustoMedio = false;
  // A blank or zero category keeps the value SeqCategoriaEntrada already had, for instance the one
  // set by the driver; any other number replaces it.
  if (!edt_CategoriaEntrada->text().trimmed().isEmpty() && edt_CategoriaEntrada->Value() != 0)
    SeqCategoriaEntrada = edt_CategoriaEntrada->Value();
  VerificaDatasCategoria(edt_Data, edt_DataVazia, edt_DataEmi, edt_DataEmiVazia, edt_CategoriaEntrada);
  // A row still being edited is posted first, so that the checks and sums below work on what the
  // user typed last.
  if (RxMemoryData.state() == data::DataSetState::Edit || RxMemoryData.state() == data::DataSetState::Insert) RxMemoryData.post();
  const std::pair<const char*, const char*> obrigatorios[] = {
      {"ProdutoPara", "Existe campo Para do produto que deve ser informado."},
      {"CfopPara", "Existe campo Para do CFOP que deve ser informado."},
      {"IcmsPara", "Existe campo Para do ICMS que deve ser informado."},
      {"IpiPara", "Existe campo Para do IPI que deve ser informado."},
      {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado."}};
  // The outer loop runs over the fields, so the messages follow the order of the list and not of
  // the rows: if row 1 lacks the CFOP and row 3 the product, the product is reported first. The
  // stop leaves the table on the row with the gap.
  for (const auto& [nome, texto] : obrigatorios)
    for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next())
      if (RxMemoryData.fieldByName(QString::fromLatin1(nome)).asString().trimmed().isEmpty())
        informa(QString::fromUtf8(texto),
                QLatin1String(nome) == QLatin1String("ProdutoPara") ? QStringLiteral("informação") : QStringLiteral("Informação"));
  // The titles against the document's total, to the cent (an NF-e with IPI or freight totals more
  // than its items).
  if (!RxMTitulos.isEmpty()) {
    // Summed as exact decimals, because binary fractions could drift by a cent. Titles of 33.33,
    // 33.33 and 33.34 match a total of 100.00; three of 33.33 give 99.99 and stop the posting. A
    // document without titles is not compared.
    ora::Exact soma;
    for (RxMTitulos.first(); !RxMTitulos.eof(); RxMTitulos.next())
      soma += ora::Exact::fromNumber(RxMTitulos.fieldByName(QStringLiteral("Valor")).asFloat());
    if (round2(soma) != round2(ora::Exact::fromNumber(ValorXml(ValorTotal, 0))))
      informa(QStringLiteral("Valor dos Títulos não confere com os itens da nota."), QStringLiteral("Informação"));
  }
  // Without an open category row the document counts as an ordinary entry. gravaNota repeats this
  // test, and the two must stay alike: here it decides which registration is demanded, there which
  // of the two codes the header receives.
  const bool devolucao = q_CategoriaEntrada.isActive() && !q_CategoriaEntrada.isEmpty() &&
                         q_CategoriaEntrada.fieldByName(QStringLiteral("DEVOLUCAO")).asInteger() == 1;
  QVariant fornecedor, cliente;
  if (devolucao) {
    cliente = Comando(sql::Q_Cliente)("ID_ENTIDADE", IdEntidade).valor();
    if (!cliente.isValid())
      informa(QStringLiteral("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."), QStringLiteral("Informação"));
  } else {
    fornecedor = Comando(sql::Q_Fornecedor)("ID_ENTIDADE", IdEntidade).valor();
    if (!fornecedor.isValid()) {
      // Cleared before the stop so that no supplier code from an earlier attempt stays in the
      // form.
      codFornec = 0;
      informa(QStringLiteral("Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."), QStringLiteral("Informação"));
    }
    codFornec = fornecedor.toDouble();
  }
  if (framework::EntidadeAtiva(IdEntidade) == 0) inativo();

  // gravaNota merges neighbouring rows of the same material, so the rows must be ordered by it. In
  // document order, materials 10, 20, 10 would give three items; sorted as 10, 10, 20 they give
  // two.
  RxMemoryData.setIndexFieldNames(QStringLiteral("ProdutoPara"));
  data::Connection& banco = conexao();
  // A transaction already open on the connection is joined instead of nested. The commit and the
  // rollback below then also cover whatever was done in it before this click.
  if (!banco.inTransaction()) banco.startTransaction();
  // At most one freight-line parameter is learned per posting.
  parametroCteGravado_ = false;
  bool direta = false;
  double nota = 0;
  try {
    nota = gravaNota();
    // gravaNota leaves the merged items in RxMemoryDataAux, and one direct-application item is
    // enough for the reminder. It is only noted here and shown after the commit, so no message box
    // holds the transaction open.
    for (RxMemoryDataAux.first(); !RxMemoryDataAux.eof(); RxMemoryDataAux.next())
      direta = direta || RxMemoryDataAux.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() == 1;
    // The posting commits whether it started the transaction or joined an open one.
    if (banco.inTransaction()) banco.commit();
  } catch (...) {
    // After the rollback the error goes on to the caller, which skips the success message, the
    // clearing of the key and the closing. The form stays open with its data for another attempt.
    if (banco.inTransaction()) banco.rollback();
    throw;
  }

  // Committed: the messages, the key field and the closing come only now.
  SequencialNotaEntrada = nota;
  ui::MessageBox(QStringLiteral("Dados Importados com sucesso."), QStringLiteral("Informação"), ui::MB_ICONINFORMATION);
  if (direta)
    ui::MessageBox(QStringLiteral("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada "
                                  "deverá ser informado a distribuição de custos do item."),
                   QStringLiteral("Importação XML"), ui::MB_ICONINFORMATION);
  // The callback is optional, since a driver may have no key field to clear.
  if (Origem.LimpaChaveAcesso) Origem.LimpaChaveAcesso();
  close();
  // The invoice is already committed, so an error in this pass cannot undo it.
  atualizaDadosCustoMedioUnitario(nota);
}

// Writes the whole invoice and returns its number, but neither commits nor rolls back; that
// belongs to B_GravaClick. The order matters: the header comes first because items, orders, titles
// and documents refer to its number, and the merged table must be filled before gravaItens reads
// it.
double TF_Nota_Entrada_DE_PARA_Produtos::gravaNota() {
  const bool cte = !nfe();
  const double nota = framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_NOTA_ENTRADA"));
  const bool devolucao = q_CategoriaEntrada.isActive() && !q_CategoriaEntrada.isEmpty() &&
                         q_CategoriaEntrada.fieldByName(QStringLiteral("DEVOLUCAO")).asInteger() == 1;
  CabecalhoNota c;
  c.nota = nota;
  // Exactly one of customer and supplier is filled and the other is sent as null. The comma
  // operator keeps both assignments in the single statement of the branch, so splitting them needs
  // braces.
  if (devolucao)
    c.cliente = Comando(sql::Q_Cliente)("ID_ENTIDADE", IdEntidade).valor(), c.fornecedor = nulo();
  else
    c.fornecedor = codFornec, c.cliente = nulo();
  c.empresa = Origem.CodigoEmpresa;
  c.numero = NumeroNota, c.serie = Serie, c.especie = Especie;
  c.emissao = edt_DataEmi->Date(), c.entrada = edt_Data->Date();
  c.despesas = DespesasAcessorias, c.total = ValorTotal, c.descontos = Descontos, c.valorIpi = GValorIPI, c.frete = ValorFrete;
  c.pesoBruto = PesoBruto, c.pesoLiquido = PesoLiquido, c.especieVolumes = EspVol, c.substituicao = SubstituicaoICMS;
  // The two totals exclude each other: an NF-e fills the products and leaves services at 0, a CT-e
  // does the opposite.
  c.totalProdutos = cte ? 0.0 : ValorXml(TotalProdutos, 0);
  c.valorServico = cte ? ValorXml(valorServico, 0) : 0.0;
  c.categoria = SeqCategoriaEntrada;
  // "F" needs an NF-e whose modFrete differs from "0": modFrete "1" gives "F", modFrete "0" gives
  // "C", and a CT-e gives "C" whatever it contains.
  c.tipoFrete = !cte && DocXML && DocXML->informacoes().text(QStringLiteral("transp/modFrete")) != QLatin1String("0")
                    ? QStringLiteral("F")
                    : QStringLiteral("C");
  c.uf = UF, c.placa = PlacaTransporte, c.ufPlaca = UFTransportadora, c.chave = ChaveAcessoNFe;
  c.modalidadeTransporte = nulo(), c.contrato = nulo(), c.vencimentoParcela = nulo();
  c.parametrosMateriais = &Q_ParametrosMateriais;
  GravaCabecalhoNota(c);
  verificaOrdemCompraDireta();

  // Supplier codes, every row that has one. A CT-e's rows carry none, and a code without digits
  // would be stored empty by the update: the link stays as it is then, instead of the posting failing
  // on the link's required code.
  const auto linha = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    const double material = linha("ProdutoPara").asFloat();
    const QString codigo = linha("ProdutoDe").asString();
    if (codigo.trimmed().isEmpty()) continue;
    // The link is searched by our material and the sender's CNPJ. Three outcomes follow: no link,
    // one is inserted; a link with the same code, nothing happens; a link with another code, it
    // may be updated.
    Comando busca(sql_v1::q_buscaMaterialFornecedor);
    busca("CODIGO_MATERIAL", material)("CGC", CNPJEmitente);
    busca.query().open();
    if (busca.query().isEmpty()) {
      busca.query().close();
      Comando(sql::Q_InsereMatFornec)("CODIGO_FORNECEDOR", codFornec)("CODIGO_MATERIAL", material)(
          "DESCRICAO", linha("DescricaoProdutoPara").asString())("CODIGO_MATERIAL_FORNECEDOR", linha("ProdutoDe").asString())
          .executa();
      continue;
    }
    // Both values are taken out before the query closes, because the update below needs the link's
    // key.
    const QVariant relacao = busca.query().field(0).value();
    const bool difere = busca.query().field(1).asString() != codigo;
    busca.query().close();
    // With "100" stored, a document code "A-200" replaces it, while "ABC" has no digit and leaves
    // "100" in place.
    if (difere && std::any_of(codigo.begin(), codigo.end(), [](QChar c) { return c.isDigit(); }))
      Comando(sql_v1::Q_AlteraMatFornec)("CODIGO_MATERIAL_FORNECEDOR", linha("ProdutoDe").asString())(
          "SEQUENCIAL_MATERIAL_FORNECEDOR", relacao)
          .executa();
  }

  // One item per run of rows of the same material.
  const int complemento = q_CategoriaEntrada.isActive() && !q_CategoriaEntrada.isEmpty()
                              ? q_CategoriaEntrada.fieldByName(QStringLiteral("NOTA_COMPLEMENTO")).asInteger()
                              : 0;
  const auto aux = [this](const char* n) -> data::Field& { return RxMemoryDataAux.fieldByName(QString::fromLatin1(n)); };
  // Removes the merged rows of an earlier attempt that failed; they would otherwise be posted
  // again as additional items.
  RxMemoryDataAux.emptyTable();
  const char* somados[] = {"ProdutoValor", "ProdutoQtde", "QuantidadeConvertida", "BaseCalculoIcmsST", "ValorIcmsST",
                           "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS", "BaseCalculoCofins", "ValorPIS", "ValorCofins",
                           "BaseCalculoIcms", "ValorIcms", "DescontoItem", "DespesasAcessorias"};
  const char* primeiros[] = {"ProdutoPara", "ProdutoDescricao", "DescricaoProdutoPara", "CfopPara", "IcmsPara", "CofinsPara", "IpiPara",
                             "UnidadeMedida", "UnidadeMaterial", "FatorConversao", "CodigoAlmoxarifado", "AplicacaoDireta"};
  // For a CT-e the rates come from the first row of the run. For an NF-e they are set again on
  // each row, so the last row's rates remain.
  const char* aliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
  RxMemoryData.first();
  while (!RxMemoryData.eof()) {
    const data::Field& convertida = linha("QuantidadeConvertida");
    // A complement category accepts a converted quantity of 0, since such a note may change values
    // only. A null quantity is refused under any category.
    if (convertida.isNull() || (complemento == 0 && convertida.asFloat() == 0))
      informa(QStringLiteral("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade "
                             "esteja preenchida! Por Favor Verifique os itens!"),
              QStringLiteral("Informação"));
    const QString material = linha("ProdutoPara").asString();
    RxMemoryDataAux.append();
    for (const char* n : primeiros) aux(n).setValue(linha(n).value());
    if (cte)
      for (const char* n : aliquotas) aux(n).setValue(linha(n).value());
    // The run's sums on the decimals the rows hold.
    QMap<QString, ora::Exact> soma;
    // This loop moves the same cursor as the outer one, which has no next() of its own. Two rows
    // of one material with quantities 2 and 3 and values 10.00 and 20.00 leave here as quantity 5
    // and value 30.00, with the cursor on the next material.
    for (; !RxMemoryData.eof() && linha("ProdutoPara").asString() == material; RxMemoryData.next()) {
      for (const char* n : somados) soma[QLatin1String(n)] += ora::Exact::fromNumber(linha(n).asFloat());
      aux("ValorFrete").setValue(linha("ValorFrete").value());
      aux("ReducaoIcms").setValue(linha("ReducaoIcms").value());
      if (!cte)
        for (const char* n : aliquotas) aux(n).setValue(linha(n).value());
    }
    for (const char* n : somados) aux(n).setAsFloat(soma.value(QLatin1String(n)).toDouble());
    const ora::Exact quantidade = soma.value(QStringLiteral("ProdutoQtde"));
    // Recomputed from the sums, because the rows of a run may have different prices. A total
    // quantity of 0 gives a unit price of 0 and never reaches the division.
    aux("ProdutoUnitario").setAsFloat(
        quantidade > ora::Exact() ? ValorUnitario(soma.value(QStringLiteral("ProdutoValor")), quantidade).toDouble() : 0.0);
    RxMemoryDataAux.post();
  }

  // Conversions and mappings learned from every row.
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    AprendeConversao(linha("ProdutoPara").asFloat(), linha("UnidadeMedida").asString(), linha("FatorConversao").asFloat());
    AprendeMapeamentos(SeqCategoriaEntrada, RxMemoryData);
  }

  gravaItens(nota);
  // The statement receives nothing but the invoice number, so the items have to be in the database
  // before it runs.
  Comando(sql_v1::Q_GeraTributacaoItem)("SEQUENCIAL_NOTA_ENTRADA", nota).executa();
  // Orders delivered: the listed ones found.
  if (!ordensDoMemo().isEmpty()) {
    Comando listadas(sql_v1::Q_OrdensListadas);
    data::Query& q = listadas.query();
    q.open();
    // The numbers are collected and the query closed before the first insert, so no insert runs
    // while the list is still being read.
    std::vector<QVariant> ids;
    for (; !q.eof(); q.next()) ids.push_back(q.field(0).value());
    q.close();
    for (const QVariant& id : ids)
      Comando(sql::Q_InsereOrdemCompra)("SEQUENCIAL_NOTA_ENTRADA", nota)("ID_ORDEM_COMPRA", id)("P_DATA_ENTRADA", edt_Data->Date())
          .executa();
  }
  gravaTitulos(nota);
  GravaDocumentosRelacionados(nota);
  // The document whole, inside the posting's transaction.
  Comando(sql::Q_GravaXML)("ARQUIVO_XML", QString::fromUtf8(XMLDocument1.Xml))("SEQUENCIAL_NOTA_ENTRADA", nota).executa();
  return nota;
}

// Turns each merged row into one invoice item. The tax situations are looked up first, as they
// decide which rates, bases and values are stored and whether the unit-cost pass is needed; then
// come the item, the learned freight parameter for a CT-e and the cost lines.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaItens(double nota) {
  const bool cte = !nfe();
  const auto aux = [this](const char* n) -> data::Field& { return RxMemoryDataAux.fieldByName(QString::fromLatin1(n)); };
  for (RxMemoryDataAux.first(); !RxMemoryDataAux.eof(); RxMemoryDataAux.next()) {
    const double sequencial = framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_ITEM_ENTRADA"));
    const double material = aux("ProdutoPara").asFloat();
    // The message has already been shown. The abort takes back the header and the items inserted
    // before this one, so an invoice is never left with part of its items.
    if (!AlmoxarifadoPermitido(aux("CodigoAlmoxarifado").asFloat(), material)) ui::Abort();
    const QString unidade = aux("UnidadeMaterial").asString();
    validaUnidadeMedida(unidade);
    RxMemoryDataAux.edit();
    const double valor = aux("ProdutoValor").asFloat(), desconto = aux("DescontoItem").asFloat();
    const double convertida = aux("QuantidadeConvertida").asFloat();
    const auto exato = [](double v) { return ora::Exact::fromNumber(v); };
    // The value less the discount, and each part rounded to cents before the sum, on the decimals.
    const double liquido = (exato(valor) - exato(desconto)).toDouble();
    // The substitute for a missing tax base. With value 100.00, discount 10.00, other expenses
    // 5.00 and freight 15.00 it gives 110.00, whereas liquido is 90.00; the two are not
    // interchangeable.
    const double formula = (round2(exato(valor)) - round2(exato(desconto)) + round2(exato(aux("DespesasAcessorias").asFloat())) +
                            round2(exato(aux("ValorFrete").asFloat())))
                               .toDouble();

    // IPI: a situation of another type than 1 takes no credit.
    const QVariant tipoIpi =
        Comando(sql::Q_SituacaoIpi)("CODIGO", aux("IpiPara").asString().rightJustified(3, QLatin1Char('0'))).valor();
    // A situation that is not found counts as credited. Only one that is found with a type other
    // than 1 takes the credit away.
    const bool creditaIpi = !(tipoIpi.isValid() && tipoIpi.toInt() != 1);
    double valorIpi = 0, aliquotaIpiNfe = 0, baseIpi = 0;
    // Without credit the tax goes to VALOR_IPI while rate and base stay 0; with credit VALOR_IPI
    // stays 0 and rate and base are filled. The document's own value is stored in VALOR_IPI_NFE in
    // both cases.
    if (!creditaIpi) {
      valorIpi = aux("ValorIPI").asFloat();
    } else {
      aliquotaIpiNfe = aux("AliquotaIPI").asFloat();
      baseIpi = aux("BaseCalculoIPI").asFloat() != 0 ? aux("BaseCalculoIPI").asFloat() : formula;
      aux("BaseCalculoIPI").setAsFloat(baseIpi);
    }
    // ICMS.
    Comando icms(sql::Q_SituacaoIcms);
    // The code is padded to three digits for the lookup only, so "40" is searched as "040"; the
    // item keeps the code as it was entered.
    icms("CODIGO", aux("IcmsPara").asString().rightJustified(3, QLatin1Char('0')));
    icms.query().open();
    // An unknown situation credits the ICMS but not the ST, which needs a row that says so
    // explicitly. Both flags are read before the query closes.
    const bool creditaIcms = icms.query().isEmpty() || icms.query().field(0).asInteger() == 1;
    const bool creditaSt = !icms.query().isEmpty() && icms.query().field(1).asInteger() == 1;
    icms.query().close();
    const double aliquotaIcms = creditaIcms ? aux("AliquotaIcms").asFloat() : 0;
    if (aux("BaseCalculoIcms").asFloat() == 0) aux("BaseCalculoIcms").setAsFloat(formula);
    // PIS/COFINS, rates and values as read.
    Comando pis(sql::Q_SituacaoPisCofins);
    pis("CODIGO", aux("CofinsPara").asString());
    pis.query().open();
    // Credit needs the first flag at 1 and the second at anything but 1; an unknown situation is
    // credited. The one answer governs both PIS and COFINS, and without credit both rates are
    // stored as 0.
    const bool creditaPis = pis.query().isEmpty() || (pis.query().field(0).asInteger() == 1 && pis.query().field(1).asInteger() != 1);
    pis.query().close();
    const double aliquotaPis = creditaPis ? aux("AliquotaPis").asFloat() : 0;
    const double aliquotaCofins = creditaPis ? aux("AliquotaCofins").asFloat() : 0;
    if (aux("BaseCalculoPIS").asFloat() == 0) {
      aux("BaseCalculoPIS").setAsFloat(formula);
      aux("BaseCalculoCofins").setAsFloat(formula);
    }
    // One credited item is enough for the whole invoice, and later items without credit do not
    // switch it back.
    if (creditaIpi || creditaIcms || creditaSt || creditaPis) geraCustoMedio = true;
    RxMemoryDataAux.post();

    // A base still at 0: the value less the discount.
    const auto base = [&](double b) { return b != 0 ? b : liquido; };
    // The values as posted, after the credit decisions, for gravaParametrosCte: an ICMS rate
    // dropped for lack of credit is learned as 0. The keys must match the names read there,
    // because a misspelt one would quietly yield an empty value.
    const QVariantMap gravado{{QStringLiteral("CODIGO_MATERIAL"), material},
                              {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), unidade},
                              {QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), aux("IcmsPara").asString()},
                              {QStringLiteral("ALIQUOTA_ICMS_NFE"), aliquotaIcms},
                              {QStringLiteral("SITUACAO_TRIBUTARIA_IPI"), aux("IpiPara").asString()},
                              {QStringLiteral("ALIQUOTA_IPI_NFE"), aliquotaIpiNfe},
                              {QStringLiteral("SITUACAO_TRIBUTARIA_PIS"), aux("CofinsPara").asString()},
                              {QStringLiteral("ALIQUOTA_PIS"), aliquotaPis},
                              {QStringLiteral("ALIQUOTA_COFINS"), aliquotaCofins}};
    // Ten boxes converted to 120 pieces for 240.00 are stored as QUANTIDADE 120 and
    // QUANTIDADE_CONVERSAO 10, with the unit value taken from 240.00 over 120. When the converted
    // quantity is 0, as in a complement, both quantities are 0 and the unit value is the whole
    // value. Unit values start from the gross value, VALOR_TOTAL from the value less the discount.
    Comando(sql_v1::Q_InsereItemNota)("SEQUENCIAL_ITEM_ENTRADA", sequencial)("SEQUENCIAL_NOTA_ENTRADA", nota)(
        "CODIGO_MATERIAL", material)("CODIGO_ALMOXARIFADO", aux("CodigoAlmoxarifado").value())(
        "APLICACAO_DIRETA", aux("AplicacaoDireta").asInteger())("CODIGO_UNIDADE_MEDIDA", unidade)("VALOR_TOTAL", liquido)(
        "QUANTIDADE", convertida > 0 ? convertida : 0.0)("QUANTIDADE_CONVERSAO", convertida > 0 ? aux("ProdutoQtde").asFloat() : 0.0)(
        "VALOR_UNITARIO", convertida > 0 ? ValorUnitario(exato(valor), exato(convertida)).toDouble() : valor)(
        "VALOR_UNITARIO_ITEM", aux("ProdutoUnitario").asFloat())(
        "VALOR_DESCONTO_ITEM", desconto)("DESPESAS_ACESSORIAS", aux("DespesasAcessorias").asFloat())(
        "VALOR_FRETE", aux("ValorFrete").asFloat())("CODIGO_NATUREZA_OPERACAO", aux("CfopPara").value())(
        "CODIGO_SITUACAO_TRIBUTARIA", aux("IcmsPara").value())("SITUACAO_TRIBUTARIA_IPI", aux("IpiPara").value())(
        "SITUACAO_TRIBUTARIA_PIS", aux("CofinsPara").value())("REDUCAO_ICMS", aux("ReducaoIcms").value())(
        "IPI", aux("AliquotaIPI").asFloat())("ICMS", aliquotaIcms)("ALIQUOTA_IPI_NFE", aliquotaIpiNfe)("VALOR_IPI", valorIpi)(
        "VALOR_IPI_NFE", aux("ValorIPI").asFloat())("VALOR_ICMS_NFE", creditaIcms ? aux("ValorIcms").asFloat() : 0.0)(
        "VALOR_PIS_NFE", creditaPis ? aux("ValorPIS").asFloat() : 0.0)(
        "VALOR_COFINS_NFE", creditaPis ? aux("ValorCofins").asFloat() : 0.0)(
        "BASE_CALCULO_IPI", base(baseIpi))("BASE_CALCULO_ICMS", base(aux("BaseCalculoIcms").asFloat()))(
        "BASE_CALCULO_PIS", base(aux("BaseCalculoPIS").asFloat()))("BASE_CALCULO_COFINS", base(aux("BaseCalculoCofins").asFloat()))(
        "ALIQUOTA_PIS", aliquotaPis)("ALIQUOTA_COFINS", aliquotaCofins)("CREDITA_IPI", creditaIpi ? 1 : 0)(
        "CREDITA_ICMS", creditaIcms ? 1 : 0)("CREDITA_ICMS_ST", creditaSt ? 1 : 0)("CREDITA_PIS", creditaPis ? 1 : 0)(
        "BASE_CALCULO_ICMS_ST", base(aux("BaseCalculoIcmsST").asFloat()))("ALIQUOTA_ICMS_ST", aux("AliquotaIcmsST").asFloat())(
        "VALOR_ICMS_ST", aux("ValorIcmsST").asFloat())
        .executa();
    // The freight line is learned under the component's name the row came from.
    if (cte) gravaParametrosCte(aux("ProdutoDescricao").asString(), gravado);
    // Uses the row the cursor stands on, so it must run before the loop moves to the next item.
    if (aux("AplicacaoDireta").asInteger() == 1) gravaCustosOrdem(nota);
  }
}

// The cost lines of the current working row (a direct-application material) from the orders listed:
// each group's share of the material's ordered value applied to the item's value, discount, other
// expenses and freight, each rounded to cents.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaCustosOrdem(double nota) {
  if (ordensDoMemo().isEmpty()) return;
  const auto aux = [this](const char* n) -> data::Field& { return RxMemoryDataAux.fieldByName(QString::fromLatin1(n)); };
  const double material = aux("ProdutoPara").asFloat();
  Comando grupos(ordemCompraDireta == 1 ? sql_v1::Q_CustoOrdemDireta : sql_v1::Q_CustoOrdem);
  grupos("CODIGO_MATERIAL", material);
  data::Query& q = grupos.query();
  q.open();
  // A line's part of the order's amount, VALOR over TOTAL, kept as the two decimals.
  struct Linha {
    QVariant empenho, objeto;
    ora::Exact valor, total;
  };
  // The groups are copied and the query closed before the cost lines are inserted.
  std::vector<Linha> linhas;
  for (; !q.eof(); q.next()) {
    linhas.push_back({q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value(),
                      q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value(),
                      ora::Exact::fromNumber(q.fieldByName(QStringLiteral("VALOR")).asFloat()),
                      ora::Exact::fromNumber(q.fieldByName(QStringLiteral("TOTAL")).asFloat())});
  }
  q.close();
  for (const Linha& l : linhas) {
    // Each share cut once to cents from its exact quotient, halves to even.
    const auto cota = [&](const char* n) {
      // Multiplied before dividing, so that only the final quotient is rounded: VALOR 30 of TOTAL
      // 90 applied to 100.00 gives 33.33. An exact half goes to the even cent, 0.125 to 0.12. A
      // total of 0 gives a share of 0 instead of a division by zero.
      return l.total.isZero()
                 ? ora::Exact()
                 : (l.valor * ora::Exact::fromNumber(aux(n).asFloat())).dividedBy(l.total, 2, ora::Rounding::HalfEven);
    };
    Comando(sql_v1::Q_InsereCustoItem)("CODIGO_MATERIAL", material)(
        "CODIGO_ALMOXARIFADO", aux("CodigoAlmoxarifado").value())("SEQUENCIAL_NOTA_ENTRADA", nota)(
        "CODIGO_OBJETO_CUSTO", l.objeto)("CODIGO_EMPENHO", l.empenho)(
        "VALOR",
        (cota("ProdutoValor") - cota("DescontoItem") + cota("DespesasAcessorias") + cota("ValorFrete")).toDouble())
        .executa();
  }
}

// Parameters are keyed by category and component description. The flag is set when the description
// is already known as well as after an insert, so only the first CT-e item of a posting is looked
// at.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaParametrosCte(const QString& descricao, const QVariantMap& item) {
  if (parametroCteGravado_) return;
  if (Comando(sql::Q_parametros_cte)("SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada)("MATERIAL_DESCRICAO_DE", descricao)
          .valor()
          .toInt() > 0) {
    parametroCteGravado_ = true;
    return;
  }
  Comando(sql::Q_InsereParametroCte)("ID", framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE")))(
      "SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada)("MATERIAL_DESCRICAO_DE", descricao)(
      "UNIDADE_MEDIDA", item.value(QStringLiteral("CODIGO_UNIDADE_MEDIDA")))(
      "CST_ICMS", item.value(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")))("ALIQUOTA_ICMS", item.value(QStringLiteral("ALIQUOTA_ICMS_NFE")))(
      "CST_IPI", item.value(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")))("ALIQUOTA_IPI", item.value(QStringLiteral("ALIQUOTA_IPI_NFE")))(
      "CST_PIS_COFINS", item.value(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")))("ALIQUOTA_PIS", item.value(QStringLiteral("ALIQUOTA_PIS")))(
      "ALIQUOTA_COFINS", item.value(QStringLiteral("ALIQUOTA_COFINS")))("CODIGO_MATERIAL", item.value(QStringLiteral("CODIGO_MATERIAL")))
      .executa();
  parametroCteGravado_ = true;
}

// One payable is created per title, numbered after the invoice in order of due date: for invoice
// 1500, titles due in March and February become 1500-2 and 1500-1.
void TF_Nota_Entrada_DE_PARA_Produtos::gravaTitulos(double nota) {
  if (RxMTitulos.isEmpty()) return;
  const QVariant empresaLocal = EmpresaLocalTitulos(Origem.CodigoEmpresa);
  struct Titulo {
    QDate vencimento;
    double fornecedor, valor;
    int aprovado;
  };
  std::vector<Titulo> titulos;
  for (RxMTitulos.first(); !RxMTitulos.eof(); RxMTitulos.next()) {
    const auto f = [this](const char* n) -> data::Field& { return RxMTitulos.fieldByName(QString::fromLatin1(n)); };
    titulos.push_back({f("DataVencimento").asDateTime().date(), f("Fornecedor").asFloat(), f("Valor").asFloat(), f("Aprovado").asInteger()});
  }
  // A stable sort, so titles due on the same day are numbered in the order of the grid.
  std::stable_sort(titulos.begin(), titulos.end(), [](const Titulo& a, const Titulo& b) { return a.vencimento < b.vencimento; });
  int numero = 0;
  for (const Titulo& t : titulos) {
    ++numero;
    const QVariant entidade = Comando(sql::Q_EntidadeFornecedor)("CODIGO_FORNECEDOR", t.fornecedor).valor();
    // A title may name another supplier than the document's sender, whom B_GravaClick has already
    // checked. An inactive one stops the posting and undoes the whole invoice.
    if (framework::EntidadeAtiva(entidade.toDouble()) == 0) inativo();
    const double titulo = framework::ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_PAGAR"));
    InsereTituloPagar({titulo, t.fornecedor, t.valor, Origem.CodigoEmpresa, nota, edt_Data->Date(), t.vencimento,
                       NumeroNota + QLatin1Char('-') + QString::number(numero), empresaLocal});
    // Refers to the payable by its number, so it has to follow the insert.
    Comando(sql::Q_GeraCustoTitulo)("SEQUENCIAL_NOTA_ENTRADA", nota)("SEQUENCIAL_TITULO_PAGAR", titulo).executa();
    if (t.aprovado != 1) continue;
    // The session's replication mode is switched off again even when the approval fails.
    Comando(QStringLiteral("BEGIN ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE; END;")).executa();
    try {
      Comando(sql::Q_AprovaTitulo)("SEQUENCIAL_TITULO_PAGAR", titulo).executa();
    } catch (...) {
      Comando(QStringLiteral("BEGIN ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE; END;")).executa();
      // Passed on so that the rollback in B_GravaClick still happens; a failed approval cancels
      // the invoice as well.
      throw;
    }
    Comando(QStringLiteral("BEGIN ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE; END;")).executa();
  }
}

// The related documents are saved only when the category asks for it; with no category open
// nothing is written and the posting goes on.
void TF_Nota_Entrada_DE_PARA_Produtos::GravaDocumentosRelacionados(double nota) {
  if (!q_CategoriaEntrada.isActive() || q_CategoriaEntrada.isEmpty() ||
      q_CategoriaEntrada.fieldByName(QStringLiteral("RELACIONAR_DOCUMENTOS")).asInteger() != 1)
    return;
  // The namespace is required: inside the class the plain name finds this one-argument member,
  // which hides the shared function.
  xmlimport::GravaDocumentosRelacionados(RxMemoryDocRelacionados, nota, Origem.CodigoEmpresa);
}

void TF_Nota_Entrada_DE_PARA_Produtos::atualizaDadosCustoMedioUnitario(double nota) {
  if (!geraCustoMedio) return;
  // Through the inbound list's hand-over: its header editor's items, each recomputed in the imports'
  // form of the unit cost. With no list registered the posting ends at its commit.
  const std::optional<EntregaNotaImportada>& entrega = EntregaNotaImportadaRegistrada();
  // Both the registration and its callback may be absent, and each is tested before the call.
  if (entrega && entrega->CustoUnitarioItensEntrada) entrega->CustoUnitarioItensEntrada(nota);
}

}  // namespace zorda::purchasing::xmlimport
