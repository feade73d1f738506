// "&Importar" of the NF-e 3.10 / CT-e 2.00 import form: the entry checks, then in one transaction the
// checks of the grid, the titles and the partner, the header, the supplier-material links, the items
// merged per material with the learned conversions and mappings, the cost objects, the payables with
// their cost and approval, the related documents and the XML whole; the commit, the final message and
// the hand-over of the invoice to the inbound list's header editor.

#include "framework/DataModule_Library.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/RateioItemEntrada.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/LeituraImpostos.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchasing/xmlimport/U_Dados_XML_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_sql.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

#include <QApplication>
#include <QMap>
#include <cfenv>
#include <cmath>

namespace zorda::purchasing::xmlimport {

namespace {

const QString kInformacao = QStringLiteral(".:: Informação ::.");

bool cteCarregado() {
  return U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML() != QLatin1String("NFe");
}

// A row of the grid ticked "Agrupar Qtde*".
bool marcado(const data::Field& agrupar) {
  const QString t = agrupar.asString().trimmed().toUpper();
  return t == QLatin1String("S") || t.startsWith(QLatin1Char('T')) || t.startsWith(QLatin1Char('Y'));
}

// Whole units, halves to even: the totals of the distribution and of the titles are compared so.
double inteiro(double valor) { return zorda::data::Currency::fromComputed(valor, zorda::data::Currency::Rounding::HalfEven, 0).toDouble(); }

[[noreturn]] void informa(const QString& texto, const QString& titulo) {
  ui::MessageBox(texto, titulo, ui::MB_ICONINFORMATION);
  ui::Abort();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_GravaClick(ui::TComponent*) {
  if (SequencialNotaEntrada > 0)
    throw ui::Error(QStringLiteral("Documento %1 já importado (nota de entrada %2).")
                        .arg(NumeroNota, QString::number(SequencialNotaEntrada, 'g', 15)));
  if (const QString recusa = RecusaDocumentoLancado(CodigoEmpresa, IdEntidade, NumeroNota, Serie, Especie, ChaveAcessoNFe);
      !recusa.isEmpty())
    throw ui::Error(recusa);
  geraCustoMedio = false;
  const bool semCategoria = edt_CategoriaEntrada->text().trimmed().isEmpty() || edt_CategoriaEntrada->Value() == 0;
  if (!semCategoria) SetSeqCategoriaEntrada(edt_CategoriaEntrada->Value());
  const QDate hoje = QDate::currentDate();
  if (edt_DataVazia) {
    edt_Data->setFocus();
    informa(nNF + QStringLiteral(" - Operação não realizada! Data Entrada deve ser informada"), kInformacao);
  }
  if (edt_Data->Date() > hoje) {
    edt_Data->setFocus();
    informa(nNF + QStringLiteral(" - Operação não realizada! Data Entrada não pode ser superior a data atual."), kInformacao);
  }
  if (edt_DataEmiVazia || edt_DataEmi->Date() > hoje) {
    edt_DataEmi->setFocus();
    informa(nNF + QStringLiteral(" - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão "
                                 "não informada."),
            kInformacao);
  }
  if (semCategoria) {
    edt_CategoriaEntrada->setFocus();
    informa(nNF + QStringLiteral(" - Operação não realizada! Categoria de Entrada deve ser informada."), kInformacao);
  }

  data::Connection& banco = framework::DataModule_Library->Database1;
  if (!banco.inTransaction()) banco.startTransaction();
  // At most one CT-e freight-line parameter is learned per save.
  parametroCteGravado_ = false;
  double nota = 0;
  try {
    nota = gravaNota();
  } catch (const std::exception& e) {
    if (banco.inTransaction()) banco.rollback();
    throw ui::Error(QStringLiteral("Importação não realizada!\r\r") + ui::exceptionText(e));
  }

  // Committed: a failure from here on is shown as itself and the form closes, so the invoice cannot
  // be saved twice.
  SequencialNotaEntrada = nota;
  setNotaImportadaXML(true);
  // The file of a folder import leaves the folder only once its invoice is committed, so a failed
  // save leaves it there to be imported again.
  auto* origem = dynamic_cast<TF_Dados_XML_Novo*>(Owner());
  try {
    if (origem) origem->moverXML();
  } catch (...) {
    close();
    throw;
  }
  ui::MessageBox(QStringLiteral("Documento ") + NumeroNota + QStringLiteral(" - Dados Importados com sucesso."),
                 QStringLiteral("Informação"), ui::MB_ICONINFORMATION);
  // The new invoice, left open, goes to the list's change action: the list on it, the header editor
  // shown on it.
  const std::optional<EntregaNotaImportada> entrega = EntregaNotaImportadaRegistrada();
  try {
    if (entrega && entrega->AlteraNota) entrega->AlteraNota(nota);
  } catch (...) {
    close();
    throw;
  }
  close();
}

double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaNota() {
  data::Connection& banco = framework::DataModule_Library->Database1;
  for (data::MemTable* t : {&RxMemoryData, &RxMDistribuicaoCusto})
    if (t->state() == data::DataSetState::Edit || t->state() == data::DataSetState::Insert) t->post();
  verificaItens();

  // The distribution as the save reads it: the direct-application rows without lines take theirs
  // from the listed purchase orders.
  RxMDistribuicaoCusto.setFiltered(false);
  geraDistribuicaoCustoOrdemCompra();
  // Walking the item rows lets the box filter the lines on a row's material again: every line is
  // copied, whichever row the grid ends on.
  RxMDistribuicaoCusto.setFiltered(false);
  RxMDistribuicaoCustoAux.emptyTable();
  for (RxMDistribuicaoCusto.first(); !RxMDistribuicaoCusto.eof(); RxMDistribuicaoCusto.next()) {
    RxMDistribuicaoCustoAux.append();
    for (const char* n : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "CodigoObjetoCusto", "Valor"}) {
      const data::Field& f = RxMDistribuicaoCusto.fieldByName(QString::fromLatin1(n));
      if (!f.isNull()) RxMDistribuicaoCustoAux.fieldByName(QString::fromLatin1(n)).setValue(f.value());
    }
    RxMDistribuicaoCustoAux.post();
  }
  // A direct-application material's items against its distribution, in whole units: a run of rows of
  // one material starting at a direct row is checked whole; any other row is passed over by itself.
  RxMemoryData.setIndexFieldNames(QStringLiteral("ProdutoPara;AgruparMaterial"));
  RxMemoryData.first();
  while (!RxMemoryData.eof()) {
    if (item("AplicacaoDireta").asInteger() != 1) {
      RxMemoryData.next();
      continue;
    }
    const QString material = item("ProdutoPara").asString();
    // Amounts summed as the decimals they are.
    ora::Exact somaItens, somaDistribuida;
    for (; !RxMemoryData.eof() && item("ProdutoPara").asString() == material; RxMemoryData.next())
      somaItens += ora::Exact::fromNumber(item("ProdutoValorLiquido").asFloat());
    CodigoProdutoAux = material.trimmed().toDouble();
    RxMDistribuicaoCustoAux.setFiltered(true);
    for (RxMDistribuicaoCustoAux.first(); !RxMDistribuicaoCustoAux.eof(); RxMDistribuicaoCustoAux.next())
      somaDistribuida += ora::Exact::fromNumber(RxMDistribuicaoCustoAux.fieldByName(QStringLiteral("Valor")).asFloat());
    RxMDistribuicaoCustoAux.setFiltered(false);
    const double itens = somaItens.toDouble(), distribuido = somaDistribuida.toDouble();
    if (inteiro(itens) != inteiro(distribuido)) {
      ui::MessageDlg(QStringLiteral("Valor da Distribuição Financeira não confere com os itens da nota. Item:") + material,
                     ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
      ui::Abort();
    }
  }
  // The titles against the document total, in whole units.
  if (!RxMTitulos.isEmpty()) {
    ora::Exact soma;
    for (RxMTitulos.first(); !RxMTitulos.eof(); RxMTitulos.next())
      soma += ora::Exact::fromNumber(RxMTitulos.fieldByName(QStringLiteral("Valor")).asFloat());
    if (inteiro(soma.toDouble()) != inteiro(ValorXml(ValorTotal, 0)))
      informa(nNF + QStringLiteral(" - Valor dos Títulos não confere com os itens da nota."), QStringLiteral("Informação"));
  }
  // The partner: a client for a return category, else a supplier.
  const bool devolucao = q_CategoriaEntrada.fieldByName(QStringLiteral("DEVOLUCAO")).asInteger() == 1;
  QVariant fornecedor, cliente;
  if (devolucao) {
    cliente = Comando(sql::Q_Cliente)("ID_ENTIDADE", IdEntidade).valor();
    if (!cliente.isValid())
      informa(nNF + QStringLiteral(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."),
              QStringLiteral("Informação"));
  } else {
    fornecedor = Comando(sql::Q_Fornecedor)("ID_ENTIDADE", IdEntidade).valor();
    if (!fornecedor.isValid()) {
      codFornec = 0;
      informa(nNF + QStringLiteral(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."),
              QStringLiteral("Informação"));
    }
    codFornec = codigo_fornecedor = fornecedor.toDouble();
  }
  const auto entidadeAtiva = [](double entidade) {
    if (framework::EntidadeAtiva(entidade) != 0) return;
    ui::MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
    ui::Abort();
  };
  entidadeAtiva(IdEntidade);

  // Header.
  RxMemoryData.setIndexFieldNames(QStringLiteral("ProdutoPara"));
  const bool cte = cteCarregado();
  const double nota = framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_NOTA_ENTRADA"));
  CabecalhoNota cabecalho;
  cabecalho.nota = nota;
  cabecalho.fornecedor = fornecedor;
  cabecalho.cliente = cliente;
  cabecalho.empresa = CodigoEmpresa;
  cabecalho.numero = NumeroNota, cabecalho.serie = Serie, cabecalho.especie = Especie;
  cabecalho.emissao = edt_DataEmi->Date(), cabecalho.entrada = edt_Data->Date();
  cabecalho.despesas = DespesasAcessorias, cabecalho.total = ValorTotal, cabecalho.descontos = Descontos;
  cabecalho.valorIpi = ValorIPINota, cabecalho.frete = ValorFrete, cabecalho.pesoBruto = PesoBruto;
  cabecalho.pesoLiquido = PesoLiquido, cabecalho.especieVolumes = EspVol, cabecalho.substituicao = SubstituicaoICMS;
  cabecalho.totalProdutos = cte ? 0.0 : ValorXml(TotalProdutos, 0);
  cabecalho.valorServico = cte ? ValorXml(valorServico, 0) : 0.0;
  cabecalho.categoria = SeqCategoriaEntrada;
  cabecalho.tipoFrete =
      !cte && DocXML && DocXML->informacoes().text(QStringLiteral("transp/modFrete")) != QLatin1String("0") ? QStringLiteral("F")
                                                                                                          : QStringLiteral("C");
  cabecalho.uf = UF, cabecalho.placa = PlacaTransporte, cabecalho.ufPlaca = UFTransportadora, cabecalho.chave = ChaveAcessoNFe;
  cabecalho.municipioOrigem = cMunicipioOrigem, cabecalho.municipioDestino = cMunicipioDestino;
  cabecalho.parametrosMateriais = &Q_ParametrosMateriais;
  GravaCabecalhoNota(cabecalho);
  verificaOrdemCompraDireta();

  gravaItens(nota, ValorXml(ValorTotal, 0));
  // The listed purchase orders delivered with the invoice.
  EntregaOrdensCompra(ordensListadas(), nota, edt_Data->Date());
  gravaTitulos(nota);
  gravaDocumentosRelacionados(nota);
  Comando(sql::Q_AtualizaQtdeCaixa)("SEQUENCIAL", nota).executa();
  gravaArquivoXML(nota);
  // Inside the transaction: a failing pass leaves nothing of the invoice behind.
  atualizaDadosCustoMedioUnitario(nota);

  // The hand-over begins with the commit; the panel goes away whether or not it succeeds.
  pnlGerandoNota->setVisible(true);
  pnlGerandoNota->repaint();
  try {
    if (banco.inTransaction()) banco.commit();
  } catch (...) {
    pnlGerandoNota->setVisible(false);
    throw;
  }
  pnlGerandoNota->setVisible(false);
  return nota;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::verificaItens() {
  RxMemoryData.setIndexFieldNames(QStringLiteral("ProdutoPara;AgruparMaterial"));
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    if (marcado(item("AgruparMaterial"))) continue;
    const std::pair<const char*, const char*> obrigatorios[] = {
        {"ProdutoPara", " - Existe campo Para do produto que deve ser informado."},
        {"CfopPara", " - Existe campo Para do CFOP que deve ser informado."},
        {"IcmsPara", " - Existe campo Para do ICMS que deve ser informado."},
        {"IpiPara", " - Existe campo Para do IPI que deve ser informado."},
        {"CofinsPara", " - Existe campo Para do Pis/Cofins que deve ser informado."}};
    for (const auto& [nome, texto] : obrigatorios)
      if (item(nome).asString().trimmed().isEmpty())
        informa(nNF + QString::fromUtf8(texto),
                QString::fromLatin1(nome) == QLatin1String("ProdutoPara") ? QStringLiteral("informação") : QStringLiteral("Informação"));
    validaCfopPara();
    const QString cfop = item("CfopPara").asString();
    if (cfop.size() < 4) {
      ui::MessageDlg(nNF + QStringLiteral(" - O Campo CFOP Para ") + cfop + QStringLiteral(" não pode ser menor que 4 dígitos."),
                     ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
      ui::Abort();
    }
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaUnidadeMedida(const QString& unidade_medida) {
  if (Comando(sql::Q_UnidadeMedida)("UNIDADE", unidade_medida).valor().toInt() > 0) return;
  informa(nNF + QStringLiteral(" - Unidade de Medida informada não existe! Por Favor verifique!"), QStringLiteral("Nota Entrada"));
}

double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida,
                                                            const QString& unidade) {
  if (calcula_qtd != 0) return qtdeConvertida;
  // The exact product; the column keeps its three places.
  const double fator =
      Comando(sql_v2::Q_FatorConversaoCompra)("CODIGO_MATERIAL", codigoMaterial)("UNIDADE", unidade).valor().toDouble();
  return (ora::Exact::fromNumber(fator) * ora::Exact::fromNumber(produtoQtde)).toDouble();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaItens(double nota, double valorTotal) {
  const bool cte = cteCarregado();
  const int complemento = q_CategoriaEntrada.fieldByName(QStringLiteral("NOTA_COMPLEMENTO")).asInteger();

  // The supplier-material links, by the digits of the supplier's code.
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    QString digitos = item("ProdutoDe").asString();
    digitos.removeIf([](QChar c) { return !c.isDigit(); });
    if (digitos.isEmpty()) continue;
    const double material = item("ProdutoPara").asFloat();
    Comando busca(sql::q_buscaMaterialFornecedor);
    busca("CODIGO_FORNECEDOR", codFornec)("CODIGO_MATERIAL", material);
    busca.query().open();
    if (busca.query().isEmpty()) {
      busca.query().close();
      Comando(sql::Q_InsereMatFornec)("CODIGO_FORNECEDOR", codFornec)("CODIGO_MATERIAL", material)(
          "DESCRICAO", item("DescricaoProdutoPara").asString())("CODIGO_MATERIAL_FORNECEDOR", digitos)
          .executa();
      continue;
    }
    const QVariant relacao = busca.query().field(0).value();
    const bool difere = busca.query().field(1).asString() != item("ProdutoDe").asString();
    busca.query().close();
    if (difere) Comando(sql::Q_AlteraMatFornec)("CODIGO_MATERIAL_FORNECEDOR", digitos)("SEQUENCIAL_MATERIAL_FORNECEDOR", relacao).executa();
  }

  // One item per material: the unmarked rows add up, a marked row's quantity stands for the run.
  struct Item {
    QVariantMap v;
    // Sums as the decimals they are.
    QMap<QString, ora::Exact> soma;
    ora::Exact somaQuantidade, somaConvertida, somaValor;
    double quantidade = 0, convertida = 0, valor = 0;
  };
  std::vector<Item> itens;
  QVariant almoxarifadoGuardado;
  const char* somados[] = {"BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS", "BaseCalculoCofins",
                           "ValorPIS", "ValorCofins", "BaseCalculoIcms", "ValorIcms", "DescontoItem", "DespesasAcessorias"};
  const char* aliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
  RxMemoryData.setIndexFieldNames(QStringLiteral("ProdutoPara;AgruparMaterial"));
  QString anterior;
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    const bool agrupa = marcado(item("AgruparMaterial"));
    if (itens.empty() || item("ProdutoPara").asString() != anterior) {
      anterior = item("ProdutoPara").asString();
      if (complemento == 0 && item("QuantidadeConvertida").asFloat() == 0 && !agrupa)
        informa(nNF + QStringLiteral(" - Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que "
                                     "a quantidade esteja preenchida! Por Favor Verifique os itens!"),
                QStringLiteral("Informação"));
      Item novo;
      for (const char* n : {"id_item", "ProdutoPara", "DescricaoProdutoPara", "FatorConversao", "QuantidadeCompra", "AplicacaoDireta",
                            "ProdutoDescricao", "id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI",
                            "id_parametro_imp_ent_PISCOFINS"})
        novo.v[QString::fromLatin1(n)] = item(n).value();
      if (cte)
        for (const char* n : aliquotas) novo.v[QString::fromLatin1(n)] = item(n).value();
      itens.push_back(novo);
    }
    Item& it = itens.back();
    it.somaValor += ora::Exact::fromNumber(item("ProdutoValor").asFloat());
    it.valor = it.somaValor.toDouble();
    if (!agrupa) {
      it.somaQuantidade += ora::Exact::fromNumber(item("ProdutoQtde").asFloat());
      it.somaConvertida += ora::Exact::fromNumber(item("QuantidadeConvertida").asFloat());
      it.quantidade = it.somaQuantidade.toDouble();
      it.convertida = it.somaConvertida.toDouble();
      for (const char* n : {"CodigoAlmoxarifado", "UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque", "CfopPara", "IcmsPara",
                            "CofinsPara", "IpiPara", "ValorFrete"})
        it.v[QString::fromLatin1(n)] = item(n).value();
      almoxarifadoGuardado = item("CodigoAlmoxarifado").value();
    } else {
      it.quantidade = item("ProdutoQtde").asFloat();
      it.convertida = item("QuantidadeConvertida").asFloat();
      it.somaQuantidade = ora::Exact::fromNumber(it.quantidade);
      it.somaConvertida = ora::Exact::fromNumber(it.convertida);
      if (item("CodigoAlmoxarifado").asFloat() > 0) {
        it.v[QStringLiteral("CodigoAlmoxarifado")] = item("CodigoAlmoxarifado").value();
        almoxarifadoGuardado = item("CodigoAlmoxarifado").value();
      }
      for (const char* n : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
        if (!item(n).asString().isEmpty()) it.v[QString::fromLatin1(n)] = item(n).value();
    }
    if (!cte)
      for (const char* n : aliquotas) it.v[QString::fromLatin1(n)] = item(n).value();
    it.v[QStringLiteral("ReducaoIcms")] = item("ReducaoIcms").value();
    for (const char* n : somados) it.soma[QString::fromLatin1(n)] += ora::Exact::fromNumber(item(n).asFloat());
  }
  almoxarifadoDistribuicao_ = almoxarifadoGuardado;
  btnVisualizaRegrasImpostos->setVisible(vImpostoEntradaAutomatico);

  // The working copy of the merged items.
  RxMemoryDataAux.emptyTable();
  for (const Item& it : itens) {
    RxMemoryDataAux.append();
    for (auto c = it.v.cbegin(); c != it.v.cend(); ++c)
      if (data::Field* f = RxMemoryDataAux.findField(c.key())) f->setValue(c.value());
    for (auto c = it.soma.cbegin(); c != it.soma.cend(); ++c) RxMemoryDataAux.fieldByName(c.key()).setAsFloat(c.value().toDouble());
    RxMemoryDataAux.fieldByName(QStringLiteral("ProdutoValor")).setAsFloat(it.valor);
    RxMemoryDataAux.fieldByName(QStringLiteral("ProdutoQtde")).setAsFloat(it.quantidade);
    RxMemoryDataAux.fieldByName(QStringLiteral("QuantidadeConvertida")).setAsFloat(it.convertida);
    RxMemoryDataAux.fieldByName(QStringLiteral("ProdutoUnitario"))
        .setAsFloat(it.quantidade > 0 ? ValorUnitario(it.somaValor, it.somaQuantidade).toDouble() : 0.0);
    RxMemoryDataAux.post();
  }

  // Unit conversions and the category's mappings learned from the rows.
  const QVariant categoria = edt_CategoriaEntrada->Value();
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    AprendeConversao(item("ProdutoPara").asFloat(), item("UnidadeMedida").asString(), item("FatorConversao").asFloat());
    if (!marcado(item("AgruparMaterial"))) AprendeMapeamentos(categoria, RxMemoryData);
  }

  // The items.
  const auto aux = [this](const char* n) -> data::Field& { return RxMemoryDataAux.fieldByName(QString::fromLatin1(n)); };
  const auto nulo = [] { return QVariant(); };
  for (RxMemoryDataAux.first(); !RxMemoryDataAux.eof(); RxMemoryDataAux.next()) {
    const double sequencial = framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_ITEM_ENTRADA"));
    RxMemoryDataAux.edit();
    const double material = aux("ProdutoPara").asFloat();
    if (!verificaAlmoxarifadoMaterial(aux("CodigoAlmoxarifado").asFloat(), material)) ui::Abort();
    const QString unidade = aux("UnidadeMaterial").asString();
    validaUnidadeMedida(unidade);
    const double valor = aux("ProdutoValor").asFloat(), desconto = aux("DescontoItem").asFloat();
    const double convertida = aux("QuantidadeConvertida").asFloat();
    const auto exato = [](double v) { return ora::Exact::fromNumber(v); };
    const double liquido = (exato(valor) - exato(desconto)).toDouble();
    // A base the document left at 0: value, discount, expenses and freight each rounded to cents and
    // summed as the decimals they are (4.35 less 0.20 is 4.15; double made it 4.1499999999999995, and
    // 10 % of it 0.41 in the column instead of 0.42).
    const auto centavos = [](double v) { return ora::Exact::fromNumber(round2(v)); };
    const double baseArredondada = (centavos(valor) - centavos(desconto) + centavos(aux("DespesasAcessorias").asFloat()) +
                                    centavos(aux("ValorFrete").asFloat()))
                                       .toDouble();
    const auto base = [&](const char* n) { return aux(n).asFloat() != 0 ? aux(n).asFloat() : baseArredondada; };
    // With the automatic rules the document's ICMS base and value were not taken into the rows: the
    // item's are worked out from the rule's rate and reduction (a CT-e on the document total) and put
    // on the item itself, its own discount and expenses being its shares.
    if (vImpostoEntradaAutomatico) {
      const QVariant tipo = Comando(sql::Q_SituacaoIcms)(
                                "CODIGO", aux("IcmsPara").asString().rightJustified(3, QLatin1Char('0')))
                                .valor();
      double aliquota = aux("AliquotaIcms").asFloat(), reducao = aux("ReducaoIcms").asFloat();
      double baseIcms = cte ? valorTotal : aux("BaseCalculoIcms").asFloat();
      double parteDesconto = 0, parteDespesa = 0, valorIcms = 0;
      framework::RateiaDescontoDespesaItem(aliquota, reducao, baseIcms, desconto, liquido, valor,
                                           aux("DespesasAcessorias").asFloat(), aux("ValorFrete").asFloat(), 0,
                                           tipo.isValid() ? tipo.toInt() : 1, 0, parteDesconto, parteDespesa, valorIcms, 0, 1,
                                           nota, sequencial, 0, 0, 0, QVariant(desconto), 0, 0);
      aux("BaseCalculoIcms").setAsFloat(baseIcms);
      aux("ValorIcms").setAsFloat(valorIcms);
    }

    // IPI.
    const QVariant tipoIpi = Comando(sql::Q_SituacaoIpi)("CODIGO", aux("IpiPara").asString().rightJustified(3, QLatin1Char('0'))).valor();
    const bool creditaIpi = !tipoIpi.isValid() || tipoIpi.toInt() == 1;
    const double valorIpi = aux("ValorIPI").asFloat();
    const double aliquotaIpiNfe = creditaIpi ? aux("AliquotaIPI").asFloat() : 0;
    const double baseIpi = !creditaIpi ? 0 : cte ? valorTotal : base("BaseCalculoIPI");
    const auto porCento = [](double aliquota, double base) {
      return (ora::Exact::fromNumber(aliquota) * ora::Exact::fromNumber(base) * ora::Exact::fromUnits(1, 2)).toDouble();
    };
    if (aliquotaIpiNfe > 0) aux("ValorIPI").setAsFloat(porCento(aliquotaIpiNfe, baseIpi));
    // ICMS.
    Comando icms(sql::Q_SituacaoIcms);
    icms("CODIGO", aux("IcmsPara").asString().rightJustified(3, QLatin1Char('0')));
    icms.query().open();
    const bool creditaIcms = icms.query().isEmpty() || icms.query().field(0).asInteger() == 1;
    const bool creditaSt = !icms.query().isEmpty() && icms.query().field(1).asInteger() == 1;
    icms.query().close();
    const double aliquotaIcms = creditaIcms ? aux("AliquotaIcms").asFloat() : 0;
    const double baseIcms = cte ? valorTotal : base("BaseCalculoIcms");
    // PIS/COFINS.
    Comando pis(sql::Q_SituacaoPisCofins);
    pis("CODIGO", aux("CofinsPara").asString());
    pis.query().open();
    const bool creditaPis = pis.query().isEmpty() || (pis.query().field(0).asInteger() == 1 && pis.query().field(1).asInteger() != 1);
    pis.query().close();
    const double aliquotaPis = creditaPis ? aux("AliquotaPis").asFloat() : 0;
    const double aliquotaCofins = creditaPis ? aux("AliquotaCofins").asFloat() : 0;
    // A CT-e carries no PIS/COFINS of its own: a credited rate applies to the document total, as its
    // ICMS and IPI do, rather than to an empty base (a credit of 0 the item's own check refuses).
    const auto basePisCofinsCte = [&](const char* n, double aliquota) {
      const double b = aux(n).asFloat();
      return b == 0 && aliquota > 0 ? valorTotal : b;
    };
    const double basePis = cte ? basePisCofinsCte("BaseCalculoPIS", aliquotaPis) : base("BaseCalculoPIS");
    const double baseCofins = cte ? basePisCofinsCte("BaseCalculoCofins", aliquotaCofins) : base("BaseCalculoCofins");
    if (aliquotaPis > 0) aux("ValorPIS").setAsFloat(porCento(aliquotaPis, basePis));
    if (aliquotaCofins > 0) aux("ValorCofins").setAsFloat(porCento(aliquotaCofins, baseCofins));
    if (creditaIpi || creditaIcms || creditaSt || creditaPis) geraCustoMedio = true;
    RxMemoryDataAux.post();

    const bool automatico = vImpostoEntradaAutomatico;
    QVariantMap gravado{{QStringLiteral("CODIGO_MATERIAL"), material},
                        {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), unidade},
                        {QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), aux("IcmsPara").asString()},
                        {QStringLiteral("ALIQUOTA_ICMS_NFE"), aliquotaIcms},
                        {QStringLiteral("SITUACAO_TRIBUTARIA_IPI"), aux("IpiPara").asString()},
                        {QStringLiteral("ALIQUOTA_IPI_NFE"), aliquotaIpiNfe},
                        {QStringLiteral("SITUACAO_TRIBUTARIA_PIS"), aux("CofinsPara").asString()},
                        {QStringLiteral("ALIQUOTA_PIS"), aliquotaPis},
                        {QStringLiteral("ALIQUOTA_COFINS"), aliquotaCofins}};
    Comando(sql_v2::Q_InsereItemNota)("SEQUENCIAL_ITEM_ENTRADA", sequencial)("SEQUENCIAL_NOTA_ENTRADA", nota)(
        "CODIGO_MATERIAL", material)("CODIGO_ALMOXARIFADO", aux("CodigoAlmoxarifado").value())(
        "APLICACAO_DIRETA", aux("AplicacaoDireta").asInteger())("CODIGO_UNIDADE_MEDIDA", unidade)(
        "UNIDADE_ENTRADA", aux("UnidadeEstoque").asString())("VALOR_TOTAL", liquido)("QUANTIDADE", convertida)(
        "QUANTIDADE_UND", retornaQtd(material, aux("ProdutoQtde").asFloat(), convertida, unidade))(
        "QUANTIDADE_CONVERSAO", aux("ProdutoQtde").asFloat())(
        "VALOR_UNITARIO", convertida > 0 ? ValorUnitario(exato(valor), exato(convertida)).toDouble() : valor)(
        "VALOR_UNITARIO_ITEM", aux("ProdutoUnitario").asFloat())("VALOR_DESCONTO_ITEM", desconto)(
        "DESPESAS_ACESSORIAS", aux("DespesasAcessorias").asFloat())("VALOR_FRETE", aux("ValorFrete").asFloat())(
        "CODIGO_NATUREZA_OPERACAO", aux("CfopPara").value())("CODIGO_SITUACAO_TRIBUTARIA", aux("IcmsPara").value())(
        "SITUACAO_TRIBUTARIA_IPI", aux("IpiPara").value())("SITUACAO_TRIBUTARIA_PIS", aux("CofinsPara").value())(
        "REDUCAO_ICMS", aux("ReducaoIcms").value())("IPI", aux("AliquotaIPI").asFloat())("ICMS", aliquotaIcms)(
        "ALIQUOTA_IPI_NFE", aliquotaIpiNfe)("VALOR_IPI", valorIpi)("VALOR_IPI_NFE", aux("ValorIPI").asFloat())(
        "VALOR_ICMS_NFE", creditaIcms ? aux("ValorIcms").asFloat() : 0.0)(
        "VALOR_PIS_NFE", creditaPis ? aux("ValorPIS").asFloat() : 0.0)("VALOR_COFINS_NFE", creditaPis ? aux("ValorCofins").asFloat() : 0.0)(
        "BASE_CALCULO_IPI", baseIpi)("BASE_CALCULO_ICMS", baseIcms)("BASE_CALCULO_PIS", basePis)("BASE_CALCULO_COFINS", baseCofins)(
        "ALIQUOTA_PIS", aliquotaPis)("ALIQUOTA_COFINS", aliquotaCofins)("CREDITA_IPI", creditaIpi ? 1 : 0)(
        "CREDITA_ICMS", creditaIcms ? 1 : 0)("CREDITA_ICMS_ST", creditaSt ? 1 : 0)("CREDITA_PIS", creditaPis ? 1 : 0)(
        "BASE_CALCULO_ICMS_ST", aux("BaseCalculoIcmsST").asFloat())("ALIQUOTA_ICMS_ST", aux("AliquotaIcmsST").asFloat())(
        "VALOR_ICMS_ST", aux("ValorIcmsST").asFloat())("IMPOSTO_AUTOMATICO", automatico ? 0 : 1)(
        "ID_PARAMETRO_IMP_ENT_ICMS", automatico ? aux("id_parametro_imp_ent_ICMS").value() : nulo())(
        "ID_PARAMETRO_IMP_ENT_IPI", automatico ? aux("id_parametro_imp_ent_IPI").value() : nulo())(
        "ID_PARAMETRO_IMP_ENT_PISCOFINS", automatico ? aux("id_parametro_imp_ent_PISCOFINS").value() : nulo())
        .executa();
    if (cte) gravaParametrosCte(aux("ProdutoDescricao").asString(), gravado);
  }

  // The items' cost objects.
  RxMDistribuicaoCusto.setFiltered(false);
  GravaObjetosCusto(RxMDistribuicaoCusto, nota, almoxarifadoDistribuicao_);
}

// The freight-line parameter a CT-e teaches once per save: the charge's description (the row the item
// came from) mapped to the values just written for the item.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaParametrosCte(const QString& descricao, const QVariantMap& item) {
  if (parametroCteGravado_) return;
  if (Comando(sql::Q_parametros_cte)("SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada)("MATERIAL_DESCRICAO_DE", descricao)
          .valor()
          .toInt() > 0) {
    parametroCteGravado_ = true;
    return;
  }
  Comando insere(sql::Q_InsereParametroCte);
  insere("ID", framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE")))(
      "SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada)("MATERIAL_DESCRICAO_DE", descricao)(
      "UNIDADE_MEDIDA", item.value(QStringLiteral("CODIGO_UNIDADE_MEDIDA")))("CST_ICMS", item.value(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")))(
      "ALIQUOTA_ICMS", item.value(QStringLiteral("ALIQUOTA_ICMS_NFE")))("CST_IPI", item.value(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")))(
      "ALIQUOTA_IPI", item.value(QStringLiteral("ALIQUOTA_IPI_NFE")))("CST_PIS_COFINS", item.value(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")))(
      "ALIQUOTA_PIS", item.value(QStringLiteral("ALIQUOTA_PIS")))("ALIQUOTA_COFINS", item.value(QStringLiteral("ALIQUOTA_COFINS")))(
      "CODIGO_MATERIAL", item.value(QStringLiteral("CODIGO_MATERIAL")))
      .executa();
  parametroCteGravado_ = true;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaTitulos(double nota) {
  if (RxMTitulos.isEmpty()) return;
  const QVariant empresaLocal = EmpresaLocalTitulos(CodigoEmpresa);
  // Numbered in due-date order.
  struct Titulo {
    QDate vencimento;
    double fornecedor, valor;
    int aprovado;
  };
  std::vector<Titulo> titulos;
  for (RxMTitulos.first(); !RxMTitulos.eof(); RxMTitulos.next()) {
    const auto f = [this](const char* n) -> data::Field& { return RxMTitulos.fieldByName(QString::fromLatin1(n)); };
    // A title without value (a dup of a CT-e's billing) stops the save.
    if (f("Valor").isNull()) throw ui::Error(QStringLiteral("'' não é um valor numérico válido"));
    titulos.push_back({f("DataVencimento").asDateTime().date(), f("Fornecedor").asFloat(), f("Valor").asFloat(), f("Aprovado").asInteger()});
  }
  std::stable_sort(titulos.begin(), titulos.end(), [](const Titulo& a, const Titulo& b) { return a.vencimento < b.vencimento; });
  int numero = 0;
  for (const Titulo& t : titulos) {
    ++numero;
    const QVariant entidade = Comando(sql::Q_EntidadeFornecedor)("CODIGO_FORNECEDOR", t.fornecedor).valor();
    if (framework::EntidadeAtiva(entidade.toDouble()) == 0) {
      ui::MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                     ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
      ui::Abort();
    }
    const double titulo = framework::ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_PAGAR"));
    InsereTituloPagar({titulo, t.fornecedor, t.valor, CodigoEmpresa, nota, edt_Data->Date(), t.vencimento,
                       NumeroNota + QLatin1Char('-') + QString::number(numero), empresaLocal});
    // The cost and, for an approved instalment, the approval inside the replication switch: one block.
    QString bloco = QStringLiteral("BEGIN ZORDA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, "
                                   ":SEQUENCIAL_TITULO_PAGAR);");
    if (t.aprovado == 1)
      bloco += QStringLiteral(" ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE; ") + sql::Q_AprovaTitulo +
               QStringLiteral("; ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;");
    Comando(bloco + QStringLiteral(" END;"))("SEQUENCIAL_NOTA_ENTRADA", nota)("SEQUENCIAL_TITULO_PAGAR", titulo).executa();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaDocumentosRelacionados(double nota) {
  if (q_CategoriaEntrada.fieldByName(QStringLiteral("RELACIONAR_DOCUMENTOS")).asInteger() != 1) return;
  GravaDocumentosRelacionados(RxMemoryDocRelacionados, nota, CodigoEmpresa);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada) {
  if (!geraCustoMedio) return;
  // Through the inbound list's hand-over: its header editor's items, each recomputed by the item
  // editor. With no list registered there is no editor to recompute them.
  const std::optional<EntregaNotaImportada> entrega = EntregaNotaImportadaRegistrada();
  if (entrega && entrega->ListaEmpresaAtual) entrega->ListaEmpresaAtual();
  if (entrega && entrega->CustoUnitarioItens) entrega->CustoUnitarioItens(SQ_NotaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::gravaArquivoXML(double nota) {
  // The document is kept whole, however long: a cut-off at 5000 characters would leave most supplier
  // NF-e without their XML, and it is the only copy the invoice keeps of what the supplier sent.
  const QString texto = QString::fromUtf8(XMLDocument1.Xml);
  Comando(sql::Q_GravaXML)("ARQUIVO_XML", texto)("SEQUENCIAL_NOTA_ENTRADA", nota).executa();
}

}  // namespace zorda::purchasing::xmlimport
