// The import form's product grid as the user edits it: the columns that take typing, the lists behind
// the ellipsis buttons (and F3), the checks of the typed CFOP, tax situations, ICMS reduction, unit
// and storage shipment, and the rate columns switched read-only by the tax situation chosen.

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/ConsultaImportacao.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

namespace zorda::purchasing::xmlimport {

namespace {

// A number written into a lookup list (the dialog runs its statement as given): always the number's
// own digits, never a typed text.
QString numero(double valor) {
  return QString::number(static_cast<long long>(valor));
}

// The kind of list behind each column's button.
int tipoDaColuna(const QString& campo) {
  static const std::pair<const char*, int> tipos[] = {{"ProdutoPara", 0},        {"CfopPara", 1},        {"IcmsPara", 2},
                                                      {"IpiPara", 3},            {"CofinsPara", 4},      {"CodigoAlmoxarifado", 5},
                                                      {"UnidadeMaterial", 7},    {"NotaRemessa", 10}};
  for (const auto& [nome, tipo] : tipos)
    if (campo == QLatin1String(nome)) return tipo;
  return -1;
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::configuraGradeProdutos() {
  auto* grade = cxGrid1DBBandedTableView1;
  for (ui::TColumn& c : grade->Columns) {
    const QString& f = c.FieldName;
    if (tipoDaColuna(f) >= 0) {
      c.CellButton = true;
    }
    for (const char* editavel : {"ProdutoDescricao", "UnidadeMedida", "ProdutoPara", "NotaRemessa", "UnidadeMaterial", "QtdeCxPc",
                                 "FatorConversao", "CodigoAlmoxarifado", "CfopPara", "IcmsPara", "AliquotaIcms", "ReducaoIcms",
                                 "FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                                 "VALOR_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "IpiPara", "AliquotaIPI", "CofinsPara",
                                 "AliquotaPis", "AliquotaCofins"})
      if (f == QLatin1String(editavel)) {
        c.Editable = true;
        c.ReadOnly = false;
      }
    // The quantities are typed only where the category allows it (its exit opens them).
    if (f == QLatin1String("QuantidadeConvertida") || f == QLatin1String("QuantidadeCompra")) c.Editable = true;
    if (f == QLatin1String("ProdutoDescricao")) c.Memo = true;
  }
  // The withheld-ST form: a drop-down of the forms' codes.
  Q_FormatoST.open();
  QStringList formatos;
  for (Q_FormatoST.first(); !Q_FormatoST.eof(); Q_FormatoST.next()) formatos << Q_FormatoST.field(0).asString();
  Q_FormatoST.close();
  for (ui::TColumn& c : grade->Columns)
    if (c.FieldName == QLatin1String("FORMATO_ICMS_ST_RETIDO")) c.Items = formatos;
  grade->setColumns(grade->Columns);
  grade->OnCellButtonClick = [this](ui::TComponent*, int coluna) { cxGrid1DBBandedTableView1CellButtonClick(coluna); };
  grade->OnCellKeyDown = [this](ui::TComponent*, int coluna, int& key) { cxGrid1DBBandedTableView1EditKeyDown(coluna, key); };
  btnVisualizaRegrasImpostos->OnClick = [this](ui::TComponent* s) { btnVisualizaRegrasImpostosClick(s); };

  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  for (const char* n : {"AliquotaIcms", "AliquotaIPI"}) campo(n).setDisplayFormat(QStringLiteral(",00.00"));
  for (const char* n : {"AliquotaPis", "AliquotaCofins"}) campo(n).setDisplayFormat(QStringLiteral(",00.0000"));
  campo("CfopPara").onValidate = [this](data::Field&) { RxMemoryDataCfopParaValidate(); };
  campo("IcmsPara").onValidate = [this](data::Field&) { RxMemoryDataIcmsParaValidate(); };
  campo("IcmsPara").onChange = [this](data::Field&) { RxMemoryDataIcmsParaChange(); };
  campo("IpiPara").onValidate = [this](data::Field&) { RxMemoryDataIpiParaValidate(); };
  campo("IpiPara").onChange = [this](data::Field&) { RxMemoryDataIpiParaChange(); };
  campo("CofinsPara").onValidate = [this](data::Field&) { RxMemoryDataCofinsParaValidate(); };
  campo("CofinsPara").onChange = [this](data::Field&) { RxMemoryDataCofinsParaChange(); };
  campo("ReducaoIcms").onValidate = [this](data::Field&) { RxMemoryDataReducaoIcmsValidate(); };
  campo("NotaRemessa").onValidate = [this](data::Field&) { RxMemoryDataNotaRemessaValidate(); };
  campo("UnidadeMaterial").onValidate = [this](data::Field&) { RxMemoryDataUnidadeMaterialValidate(); };
  // A typed material takes its data; a typed unit its factor; a typed factor the converted quantity.
  campo("ProdutoPara").onChange = [this](data::Field&) {
    if (digitado("ProdutoPara")) RxMemoryDataProdutoParaChange();
  };
  campo("UnidadeMaterial").onChange = [this](data::Field& f) {
    if (digitado("UnidadeMaterial") && !f.asString().trimmed().isEmpty())
      AtualizaFatorConversao(RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asFloat(), f.asString());
  };
  campo("FatorConversao").onChange = [this](data::Field&) {
    if (digitado("FatorConversao")) RxMemoryDataFatorConversaoChange();
  };
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::digitado(const char* campo) const {
  // Values the loading, the resolution and the posting write are theirs, and so are the values a
  // typed one brings: only the field the user typed into or chose for is checked.
  if (!Confere || RxMemoryData.state() != data::DataSetState::Edit) return false;
  const QString nome = QString::fromLatin1(campo);
  if (!escolhido_.isEmpty()) return escolhido_ == nome;
  const ui::TColumn* c = cxGrid1DBBandedTableView1->column(cxGrid1DBBandedTableView1->SelectedIndex());
  return cxGrid1DBBandedTableView1->typingCell() && c && c->FieldName == nome;
}

// ---- lookups

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PesquisaCampoGrid(int Tipo) {
  const double material = RxMemoryData.isActive() ? RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asFloat() : 0;
  QString sqlLista;
  int padrao = 2;
  switch (Tipo) {
    case 0:
      sqlLista = ListaMateriaisImportacao(ordensListadas());
      padrao = 3;
      break;
    case 1: sqlLista = listaCfop(); break;
    case 2: sqlLista = sql::L_SituacaoIcms; break;
    case 3: sqlLista = sql::L_SituacaoIpi; break;
    case 4: sqlLista = sql::L_SituacaoPisCofins; break;
    case 5: sqlLista = sql::L_Almoxarifado.arg(numero(CodigoEmpresa), numero(material)); break;
    case 6: sqlLista = sql::L_Fornecedor; break;
    case 7: sqlLista = sql::L_Unidade.arg(numero(material)); break;
    case 8: sqlLista = sql::L_ContaContabil.arg(numero(material)); break;
    case 9: {
      // An account with several cost objects of its own narrows the list to them.
      const bool linha = RxMDistribuicaoCusto.isActive() && !RxMDistribuicaoCusto.isEmpty();
      sqlLista = ListaObjetosCustoImportacao(
          linha ? RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoContaContabil")).value() : QVariant(), CodigoEmpresa);
      break;
    }
    case 10: sqlLista = sql::L_NotaRemessa.arg(numero(codigo_fornecedor), numero(material)); break;
    default: return {};
  }
  // The library's lookup dialog; without one, the form's own.
  framework::TF_PesquisaGlobal5* pesquisa = framework::F_PesquisaGlobal5.get();
  if (!pesquisa) {
    if (!pesquisa_) pesquisa_ = new framework::TF_PesquisaGlobal5(this);
    pesquisa = pesquisa_;
  }
  const QVariant escolhido = pesquisa->Open(sqlLista, 1, padrao, 3, framework::pgWordSearch);
  if (!escolhido.isValid() || escolhido.isNull()) return {};
  if (escolhido.typeId() == QMetaType::Double) return numero(escolhido.toDouble());
  return escolhido.toString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1CellButtonClick(int Coluna) {
  const ui::TColumn* c = cxGrid1DBBandedTableView1->column(Coluna);
  const int tipo = c ? tipoDaColuna(c->FieldName) : -1;
  if (tipo < 0 || RxMemoryData.isEmpty()) return;
  // The CFOP and the tax situations come from the rules while they are in force.
  if (tipo >= 1 && tipo <= 4 && vImpostoEntradaAutomatico) ui::Abort();
  if (tipo == 1) DefineRegraCFOP();
  const QString valor = PesquisaCampoGrid(tipo);
  if (valor.isEmpty()) return;
  editaLinha();
  {
    escolhido_ = c->FieldName;
    try {
      RxMemoryData.fieldByName(c->FieldName).setAsString(valor);
    } catch (...) {
      escolhido_.clear();
      throw;
    }
    escolhido_.clear();
  }
  if (tipo == 5) return;  // the warehouse is written without posting
  RxMemoryData.post();
  if (tipo == 0 && RxMemoryData.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() == 1 && !ordensListadas().isEmpty())
    DistribuiCustoOrdemCompra(valor);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1EditKeyDown(int Coluna, int& Key) {
  if (Key != ui::VK_F3 || TipoDocumentoXML() != QLatin1String("NFe") || vImpostoEntradaAutomatico) return;
  const ui::TColumn* c = cxGrid1DBBandedTableView1->column(Coluna);
  if (!c || !c->CellButton) return;
  Key = 0;
  cxGrid1DBBandedTableView1CellButtonClick(Coluna);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnVisualizaRegrasImpostosClick(ui::TComponent*) {
  if (RxMemoryData.isEmpty()) return;
  const auto id = [this](const char* n) { return RxMemoryData.fieldByName(QString::fromLatin1(n)).asFloat(); };
  ChamaTela(id("id_parametro_imp_ent_ICMS"), id("id_parametro_imp_ent_IPI"), id("id_parametro_imp_ent_PISCOFINS"));
}

// ---- entry CFOP

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DefineRegraCFOP() {
  ExisteRegraNFE = false;
  SQLRegraCFOPNFE.clear();
  if (TipoDocumentoXML() != QLatin1String("NFe")) return;
  const QString de = RxMemoryData.fieldByName(QStringLiteral("CfopDe")).asString().trimmed();
  const QChar d = de.isEmpty() ? QChar() : de.front();
  const QChar entrada = d == QLatin1Char('5') ? QLatin1Char('1') : d == QLatin1Char('6') ? QLatin1Char('2')
                        : d == QLatin1Char('7') ? QLatin1Char('3')
                                                : QChar();
  if (entrada.isNull()) return;
  ExisteRegraNFE = true;
  // Entry CFOPs of four digits beginning with the digit: a range of codes.
  const int base = entrada.digitValue() * 1000;
  SQLRegraCFOPNFE = QString(sql::L_CfopEntrada)
                        .replace(QStringLiteral("/*TIPO*/"),
                                 QStringLiteral("AND CODIGO_NATUREZA_OPERACAO BETWEEN %1 AND %2").arg(base).arg(base + 999));
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::listaCfop() {
  if (ExisteRegraNFE) return SQLRegraCFOPNFE;
  if (ExcecaoUfCfop()) return QString(sql::L_CfopEntrada).replace(QStringLiteral("/*TIPO*/"), QString());
  Consulta uf(sql::Q_UfFornecedor, {{"CGC", CNPJEmitente}});
  const bool mesmoEstado = !uf.vazia() && uf.primeira().asString() == UfDestinatario;
  return QString(sql::L_CfopEntrada)
      .replace(QStringLiteral("/*TIPO*/"), mesmoEstado ? QStringLiteral("AND TIPO_NATUREZA = 'DE'") : QStringLiteral("AND TIPO_NATUREZA = 'FE'"));
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cfopNaLista(const QString& cfop) {
  bool ok = false;
  const long long codigo = cfop.toLongLong(&ok);
  if (!ok) return false;
  Consulta natureza(sql::Q_CfopEntrada, {{"CFOP", codigo}});
  if (natureza.vazia()) return false;
  if (ExisteRegraNFE) {
    const QString de = RxMemoryData.fieldByName(QStringLiteral("CfopDe")).asString().trimmed();
    const QChar d = de.front();
    const QChar entrada = d == QLatin1Char('5') ? QLatin1Char('1') : d == QLatin1Char('6') ? QLatin1Char('2') : QLatin1Char('3');
    return codigo >= entrada.digitValue() * 1000 && codigo <= entrada.digitValue() * 1000 + 999;
  }
  if (ExcecaoUfCfop()) return true;
  Consulta uf(sql::Q_UfFornecedor, {{"CGC", CNPJEmitente}});
  const bool mesmoEstado = !uf.vazia() && uf.primeira().asString() == UfDestinatario;
  return natureza.primeira().asString() == (mesmoEstado ? QLatin1String("DE") : QLatin1String("FE"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCfopParaValidate() {
  if (!digitado("CfopPara")) return;
  const QString cfop = RxMemoryData.fieldByName(QStringLiteral("CfopPara")).asString().trimmed();
  if (cfop.isEmpty()) return;
  DefineRegraCFOP();
  if (cfopNaLista(cfop)) return;
  VerificaExcecaoCFOP();
  ui::MessageDlg(QStringLiteral("CFOP Inválido, ou não cadastrado!"), ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
  ui::Abort();
}

// ---- tax situations

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaValidate() {
  if (!digitado("IcmsPara")) return;
  const QString codigo = RxMemoryData.fieldByName(QStringLiteral("IcmsPara")).asString().trimmed();
  if (codigo.isEmpty()) return;
  if (Consulta(sql::Q_SituacaoIcmsPara, {{"CODIGO", codigo}}).vazia()) {
    ui::MessageBox(QStringLiteral("ICMS inválido."), QStringLiteral("ICMS"), ui::MB_ICONINFORMATION);
    ui::Abort();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaChange() {
  if (!digitado("IcmsPara")) return;
  bool editavel = false;
  if (TipoDocumentoXML() != QLatin1String("NFe")) {
    Consulta situacao(sql::Q_SituacaoIcmsPara, {{"CODIGO", RxMemoryData.fieldByName(QStringLiteral("IcmsPara")).asString().trimmed()}});
    editavel = !situacao.vazia() && situacao.primeira().asString() == QLatin1String("1");
    if (!editavel) RxMemoryData.fieldByName(QStringLiteral("AliquotaIcms")).setAsFloat(0);
  }
  cxGrid1DBBandedTableView1->setColumnReadOnly(QStringLiteral("AliquotaIcms"), !editavel);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaValidate() {
  if (!digitado("IpiPara")) return;
  const QString codigo = RxMemoryData.fieldByName(QStringLiteral("IpiPara")).asString().trimmed();
  if (codigo.isEmpty()) return;
  if (Consulta(sql::Q_SituacaoIpiPara, {{"CODIGO", codigo}}).vazia()) {
    ui::MessageBox(QStringLiteral("IPI inválido."), QStringLiteral("IPI"), ui::MB_ICONINFORMATION);
    ui::Abort();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaChange() {
  if (!digitado("IpiPara")) return;
  const QString codigo = RxMemoryData.fieldByName(QStringLiteral("IpiPara")).asString().trimmed();
  Consulta situacao(sql::Q_SituacaoIpiPara, {{"CODIGO", codigo}});
  if (!codigo.isEmpty() && situacao.vazia()) throw ui::Error(QStringLiteral("IPI inválido."));
  bool editavel = false;
  if (TipoDocumentoXML() != QLatin1String("NFe")) {
    editavel = !situacao.vazia() && situacao.primeira().asString() == QLatin1String("1");
    if (!editavel) RxMemoryData.fieldByName(QStringLiteral("AliquotaIPI")).setAsFloat(0);
  }
  cxGrid1DBBandedTableView1->setColumnReadOnly(QStringLiteral("AliquotaIPI"), !editavel);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaValidate() {
  if (!digitado("CofinsPara")) return;
  const QString codigo = RxMemoryData.fieldByName(QStringLiteral("CofinsPara")).asString().trimmed();
  Consulta situacao(sql::Q_SituacaoPisCofinsPara, {{"CODIGO", codigo}});
  if (situacao.vazia()) {
    if (codigo.isEmpty()) return;
    ui::MessageBox(QStringLiteral("PIS/Cofins inválido."), QStringLiteral("PIS/Cofins"), ui::MB_ICONINFORMATION);
    ui::Abort();
  }
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  const struct {
    const char *aliquota, *campoAliquota, *base;
  } impostos[] = {{"ALIQ_PIS", "AliquotaPis", "BaseCalculoPIS"}, {"ALIQ_COFINS", "AliquotaCofins", "BaseCalculoCofins"}};
  for (const auto& i : impostos) {
    data::Field& aliquota = situacao[i.aliquota];
    if (aliquota.isNull()) continue;
    campo(i.campoAliquota).setAsFloat(aliquota.asFloat());
    if (campo(i.base).asFloat() == 0 && aliquota.asFloat() > 0) campo(i.base).setAsFloat(campo("ProdutoValorLiquido").asFloat());
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaChange() {
  if (!digitado("CofinsPara")) return;
  bool editavel = false;
  if (TipoDocumentoXML() != QLatin1String("NFe")) {
    Consulta situacao(sql::Q_SituacaoPisCofinsPara,
                      {{"CODIGO", RxMemoryData.fieldByName(QStringLiteral("CofinsPara")).asString().trimmed()}});
    editavel = !situacao.vazia() && situacao["TIPO"].asString() == QLatin1String("1");
    if (!editavel)
      for (const char* n : {"AliquotaPis", "AliquotaCofins"}) RxMemoryData.fieldByName(QString::fromLatin1(n)).setAsFloat(0);
  }
  if (permiteAlterarAliqPISCOFINS) editavel = true;
  for (const char* n : {"AliquotaPis", "AliquotaCofins"}) cxGrid1DBBandedTableView1->setColumnReadOnly(QString::fromLatin1(n), !editavel);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataReducaoIcmsValidate() {
  if (!digitado("ReducaoIcms")) return;
  data::Field& reducao = RxMemoryData.fieldByName(QStringLiteral("ReducaoIcms"));
  if (reducao.isNull()) return;
  const QString icms = RxMemoryData.fieldByName(QStringLiteral("IcmsPara")).asString().trimmed();
  QString recusa;
  if (icms.isEmpty())
    recusa = QStringLiteral("Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!");
  else if (icms != QLatin1String("020") && icms != QLatin1String("070"))
    recusa = QStringLiteral("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!");
  if (recusa.isEmpty()) return;
  if (ImportacaoMultiCTe) throw ui::Error(recusa);
  ui::MessageDlg(recusa, ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
  // The reduction is cleared (the cleared value is what the row keeps) and the ICMS situation is next.
  reducao.clear();
  cxGrid1DBBandedTableView1->setSelectedIndex(cxGrid1DBBandedTableView1->columnOfField(QStringLiteral("IcmsPara")));
}

// ---- unit and storage shipment

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataUnidadeMaterialValidate() {
  if (!digitado("UnidadeMaterial")) return;
  const QString unidade = RxMemoryData.fieldByName(QStringLiteral("UnidadeMaterial")).asString().trimmed();
  if (unidade.isEmpty()) return;
  Consulta conversao(sql::Q_ConversaoMaterial, {{"CODIGO_MATERIAL", RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asFloat()},
                                                 {"UNIDADE", unidade.toUpper()}});
  if (conversao.primeira().asInteger() == 0) {
    ui::MessageBox(QStringLiteral("Unidade de Medida não cadastrada para este material!"), QStringLiteral("Atenção"),
                   ui::MB_ICONINFORMATION);
    ui::Abort();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNotaRemessaValidate() {
  if (!digitado("NotaRemessa")) return;
  data::Field& sequencial = RxMemoryData.fieldByName(QStringLiteral("SequencialNotaSaida"));
  data::Field& nota = RxMemoryData.fieldByName(QStringLiteral("NotaRemessa"));
  if (nota.isNull()) {
    sequencial.clear();
    return;
  }
  Consulta remessa(sql::Q_NotaRemessa, {{"CODIGO_FORNECEDOR", codigo_fornecedor},
                                        {"NOTA_SAIDA", nota.asFloat()},
                                        {"CODIGO_MATERIAL", RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asFloat()}});
  if (remessa.vazia()) {
    ui::MessageBox(QStringLiteral("Nota Remessa inválido ou não localizada."), QStringLiteral("Nota Remessa"), ui::MB_ICONINFORMATION);
    sequencial.clear();
    ui::Abort();
  }
  sequencial.setValue(remessa.primeira().value());
}

}  // namespace zorda::purchasing::xmlimport
