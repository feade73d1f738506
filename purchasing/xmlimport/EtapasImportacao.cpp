#include "purchasing/xmlimport/EtapasImportacao.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Referencias_sql.h"
#include "purchasing/xmlimport/U_RegraImpostoEntrada.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <memory>

namespace zorda::purchasing::xmlimport {

void DefineCampos(data::MemTable& t, const std::vector<CampoMemoria>& campos,
                  const std::vector<CampoMemoria>& calculados) {
  const auto tamanho = [](const CampoMemoria& c) {
    return c.tipo == data::FieldType::String ? (c.tamanho ? c.tamanho : 20) : 0;
  };
  for (const CampoMemoria& c : campos) {
    data::Field& f = t.addField(c.tipo, QString::fromLatin1(c.nome), tamanho(c));
    if (c.formato && *c.formato) f.setDisplayFormat(QString::fromLatin1(c.formato));
  }
  for (const CampoMemoria& c : calculados)
    t.addField(c.tipo, QString::fromLatin1(c.nome), tamanho(c), data::FieldKind::Calculated);
  t.createDataSet();
}

void LigaConsultas(std::initializer_list<std::pair<data::Query*, const QString*>> consultas) {
  for (const auto& [q, texto] : consultas) {
    q->setConnection(&framework::DataModule_Library->Database1);
    q->sql().setText(*texto);
  }
}

QGridLayout* MontaFormImportacao(framework::TF_DetailGrid5* form, const QString& titulo, ui::TPanel*& painel) {
  form->setCaption(titulo);
  form->B_Grava->setText(QStringLiteral("&Importar"));
  form->B_Novo->setText(QStringLiteral("&Imprimir Divergencias"));
  form->B_Novo->setVisible(false);
  form->Novo1->Visible = false;
  painel = new ui::TPanel(form, form->ClientArea, QStringLiteral("Panel_Dados"));
  return new QGridLayout(painel);
}

void MontaCabecalho(ui::TComponent* dono, ui::TPanel* painel, QGridLayout* cab, const CamposCabecalho& c,
                    const PosicoesCabecalho& p) {
  const auto rotulo = [dono, painel](const char* texto) {
    return new ui::TLabel(dono, painel, QString(), QString::fromUtf8(texto));
  };
  cab->addWidget(rotulo("Nota Entrada"), 0, 0);
  c.documento = new ui::TLabel(dono, painel, QStringLiteral("L_Documento"));
  cab->addWidget(c.documento, 0, 1);
  cab->addWidget(rotulo("Remetente"), 0, 2);
  c.remetente = new ui::TLabel(dono, painel, QStringLiteral("L_Remetente"));
  cab->addWidget(c.remetente, 0, 3);
  cab->addWidget(rotulo("Valor"), 0, 4);
  c.valor = new ui::TLabel(dono, painel, QStringLiteral("L_Valor"));
  cab->addWidget(c.valor, 0, 5);

  const auto campoData = [&](const char* titulo, const char* nome, ui::TcxDateEdit*& campo, std::pair<int, int> onde) {
    cab->addWidget(rotulo(titulo), onde.first, onde.second);
    campo = new ui::TcxDateEdit(dono, painel, QString::fromLatin1(nome));
    campo->Clear();
    cab->addWidget(campo, onde.first, onde.second + 1);
  };
  const auto categoria = [&](std::pair<int, int> onde) {
    cab->addWidget(rotulo("Categoria de Entrada"), onde.first, onde.second);
    c.categoria = new framework::TNumEdit(dono, painel, QStringLiteral("edt_CategoriaEntrada"));
    c.categoria->setDecimals(0);
    cab->addWidget(c.categoria, onde.first, onde.second + 1);
    c.pesquisa = new ui::TSpeedButton(dono, painel, QStringLiteral("b_Pesquisa"), QStringLiteral("..."));
    cab->addWidget(c.pesquisa, onde.first, onde.second + 2);
    c.descricaoCategoria = new ui::TLabel(dono, painel, QStringLiteral("lblCategoria"));
    cab->addWidget(c.descricaoCategoria, onde.first, onde.second + 3);
  };
  // Created in the order they stand, so the tab order follows the header.
  std::array<std::pair<std::pair<int, int>, std::function<void()>>, 3> campos{{
      {p.emissao, [&] { campoData("Data Emissão", "edt_DataEmi", c.emissao, p.emissao); }},
      {p.entrada, [&] { campoData("Data Entrada", "edt_Data", c.entrada, p.entrada); }},
      {p.categoria, [&] { categoria(p.categoria); }},
  }};
  std::stable_sort(campos.begin(), campos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [onde, cria] : campos) cria();
}

void MontaOrdensCabecalho(ui::TComponent* dono, ui::TPanel* painel, QGridLayout* cab, int linha,
                          const CamposOrdensCabecalho& c) {
  c.rotulo = new ui::TLabel(dono, painel, QStringLiteral("Label2"), QStringLiteral("Ordem Compra"));
  cab->addWidget(c.rotulo, linha, 0);
  c.ordens = new ui::TMemo(dono, painel, QStringLiteral("Memo_OrdemCompra"));
  c.ordens->setEnabled(false);
  cab->addWidget(c.ordens, linha, 1);
  c.pesquisa = new ui::TSpeedButton(dono, painel, QStringLiteral("B_OrdemCompra"), QStringLiteral("..."));
  cab->addWidget(c.pesquisa, linha, 2);
  c.limpa = new ui::TSpeedButton(dono, painel, QStringLiteral("B_LimpaOC"), QStringLiteral("Limpar"));
  c.limpa->setToolTip(QStringLiteral("Limpar"));
  cab->addWidget(c.limpa, linha, 3);
  c.danfe = new ui::TcxButton(dono, painel, QStringLiteral("btnPreview"), QStringLiteral("&DANFE"));
  cab->addWidget(c.danfe, linha, 4);
}

ui::TColumn ColunaGrade(const char* banda, const char* titulo, const char* campo, bool editavel, bool botao) {
  ui::TColumn c;
  if (banda) c.Band = QString::fromUtf8(banda);
  c.Title = QString::fromUtf8(titulo);
  c.FieldName = QString::fromLatin1(campo);
  c.Name = QStringLiteral("col") + c.FieldName;
  c.ReadOnly = !editavel;
  c.Editable = editavel;
  c.CellButton = botao;
  return c;
}

QString TextoData(bool vazia, ui::TcxDateEdit* data) {
  return vazia ? QString() : data->Date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString DescricaoCategoria(const data::Query& categoria) {
  return categoria.isActive() && !categoria.isEmpty() ? categoria.fieldByName(QStringLiteral("Descrição")).asString()
                                                      : QString();
}

bool ImpostoEntradaAutomaticoNaData(bool entradaVazia, const QDate& entrada, QVariant& inicio) {
  if (!ImpostoEntradaAutomaticoAtivo()) return false;
  inicio = InicioImpostoEntradaAutomatico();
  // An empty entry date counts as earlier than any start day.
  return !(entradaVazia || entrada < inicio.toDateTime().date());
}

void LancaImpostosItem(const ImpostosItemTexto& t,
                       const std::function<void(const char* campo, const QString& texto)>& numero) {
  numero("AliquotaIcms", t.aliquotaIcms);
  numero("AliquotaIcmsST", t.aliquotaIcmsSt);
  numero("AliquotaIPI", t.aliquotaIpi);
  numero("BaseCalculoIcms", t.baseIcms);
  numero("BaseCalculoIcmsST", t.baseIcmsSt);
  numero("BaseCalculoIPI", t.baseIpi);
  numero("ValorIcms", t.valorIcms);
  numero("ValorIcmsST", t.valorIcmsSt);
  numero("ValorIPI", t.valorIpi);
}

DetalheRegra DetalheRegraItem(const QString& formatoProduto, const QString& formatoPartes, const data::DataSet& linha,
                              int categoria, const QString& descricaoCategoria, const QString& uf,
                              const QString& ufEmpresa, int natureza, bool devolucao,
                              const std::pair<int, QString>& cliente, const std::pair<int, QString>& fornecedor) {
  const std::pair<int, QString>& regime = devolucao ? cliente : fornecedor;
  return {regime.first,
          formatoProduto
              .arg(linha.fieldByName(QStringLiteral("ProdutoPara")).asString(),
                   linha.fieldByName(QStringLiteral("ProdutoDescricao")).asString())
              .arg(categoria)
              .arg(descricaoCategoria),
          formatoPartes.arg(uf, ufEmpresa).arg(natureza).arg(regime.second)};
}

LeituraImportacao LeDocumentoImportacao(const XmlDocumentoImportacao& xml, bool nfe) {
  const auto documento = [](const net::XmlNode& parte) {
    const QString cnpj = parte.text(QStringLiteral("CNPJ"));
    return cnpj.isEmpty() ? parte.text(QStringLiteral("CPF")) : cnpj;
  };
  LeituraImportacao l;
  if (nfe) {
    l.nfe = lerDocumentoFornecedor(xml.Xml, TipoDocumento::NFe, xml.Origem);
    const net::XmlNode inf = l.nfe->informacoes();
    l.destinatario = documento(inf.child(QStringLiteral("dest")));
    l.emitente = documento(inf.child(QStringLiteral("emit")));
    return l;
  }
  l.cte = lerDocumentoFornecedor(xml.Xml, TipoDocumento::CTe, xml.Origem);
  const net::XmlNode inf = l.cte->informacoes();
  l.destinatario = documento(inf.child(QStringLiteral("dest")));
  l.emitente = inf.text(QStringLiteral("emit/CNPJ"));
  return l;
}

void ConfereDocumentoCarregado(bool nfe, bool carregado) {
  if (!carregado)
    throw ui::Error(QStringLiteral("Documento XML não carregado: execute a leitura do %1 antes de carregar a nota.")
                        .arg(nfe ? QStringLiteral("NF-e") : QStringLiteral("CT-e")));
}

void AbreParametrosMateriais(data::Query& parametros, double empresa) {
  parametros.close();
  parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  parametros.open();
}

void LeIdentificacao(const net::XmlNode& inf, bool nfe, const CamposIdentificacao& c) {
  const QString id = inf.attribute(QStringLiteral("Id"));
  c.serie = inf.text(QStringLiteral("ide/serie"));
  if (nfe) {
    c.chave = id;
    c.numero = inf.text(QStringLiteral("ide/nNF"));
    c.especie = inf.text(QStringLiteral("ide/mod"));
    return;
  }
  c.chave = id.size() == 47 ? id.mid(3) : id;
  c.numero = inf.text(QStringLiteral("ide/nCT"));
  c.especie = QStringLiteral("57");
}

void LeTotaisNfe(const net::XmlNode& inf, const CamposTotais& c) {
  const net::XmlNode tot = inf.child(QStringLiteral("total/ICMSTot"));
  c.despesas = tot.text(QStringLiteral("vOutro"));
  c.total = tot.text(QStringLiteral("vNF"));
  c.descontos = tot.text(QStringLiteral("vDesc"));
  c.produtos = tot.text(QStringLiteral("vProd"));
  c.ipi = tot.text(QStringLiteral("vIPI"));
  c.frete = tot.text(QStringLiteral("vFrete"));
  c.substituicao = tot.text(QStringLiteral("vST"));
}

void AnotaDocumentoPapel(data::DataSet& docs, const net::XmlNode& nf, const QString& emissao) {
  const auto campo = [&docs](const char* n) -> data::Field& { return docs.fieldByName(QString::fromLatin1(n)); };
  docs.append();
  const QString mod = nf.text(QStringLiteral("mod"));
  campo("chaveacesso").setAsString(QString());
  campo("DataEmissao").setAsString(emissao);
  campo("serie").setAsString(nf.text(QStringLiteral("serie")));
  campo("Nota").setAsString(nf.text(QStringLiteral("nDoc")));
  campo("Mod").setAsString(mod);
  campo("Valor").setAsString(nf.text(QStringLiteral("vNF")));
  if (mod == QLatin1String("01") || mod == QLatin1String("1"))
    campo("especie").setAsString(QStringLiteral("NF"));
  else if (mod == QLatin1String("04") || mod == QLatin1String("4"))
    campo("especie").setAsString(QStringLiteral("NFP"));
  docs.post();
}

void AnotaDocumentoEletronico(data::DataSet& docs, data::Query& buscaNfe, double empresa, const QString& chave) {
  const auto campo = [&docs](const char* n) -> data::Field& { return docs.fieldByName(QString::fromLatin1(n)); };
  docs.append();
  campo("chaveacesso").setAsString(chave);
  buscaNfe.close();
  buscaNfe.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  buscaNfe.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
  buscaNfe.open();
  if (!buscaNfe.isEmpty()) {
    const data::Field& emissao = buscaNfe.fieldByName(QStringLiteral("DATA_EMISSAO"));
    campo("DataEmissao")
        .setAsString(emissao.isNull() ? QString() : emissao.asDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    campo("serie").setAsString(buscaNfe.fieldByName(QStringLiteral("SERIE")).asString());
    campo("Nota").setAsString(buscaNfe.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString());
  }
  campo("especie").setAsString(QStringLiteral("NFe"));
  campo("Mod").setAsString(QStringLiteral("NFe"));
  docs.post();
}

void TitulosPlanoTransportadora(
    data::Query& plano, const data::Currency& total, const QVariant& emissao,
    const std::function<void(double valor, const QVariant& vencimento, int aprovacao)>& adiciona) {
  const auto campo = [&plano](const char* n) -> data::Field& { return plano.fieldByName(QString::fromLatin1(n)); };
  data::Currency acumulado;
  for (plano.first(); !plano.eof(); plano.next()) {
    const int numero = campo("NUMERO").asInteger();
    const int ultima = campo("ULTIMA_PARCELA").asInteger();
    data::Currency parcela;
    if (numero != ultima) {
      // Halves away from zero, on the cents of the exact product.
      parcela =
          data::Currency::product({campo("PERCENTUAL").asCurrency(), total}, data::Currency::Rounding::HalfUp, 2, 100);
      acumulado += parcela;
    } else {
      parcela = total - acumulado;
    }
    const double valor = parcela.toDouble();
    if (valor > 0)
      adiciona(valor,
               emissao.isNull() ? QVariant() : QVariant(emissao.toDate().addDays(campo("DIAS_VENCIMENTO").asInteger())),
               numero == 1 && ultima > 1 ? 1 : 0);
  }
}

QVariant PesquisaOrdensCompra(ui::TComponent* dono, double empresa, const QString& cnpj,
                              const std::optional<QDate>& entrada, int resultado) {
  framework::TF_PesquisaGlobal* pesquisa = framework::F_PesquisaGlobal.get();
  std::unique_ptr<framework::TF_PesquisaGlobal> propria;
  if (!pesquisa) {
    propria = std::make_unique<framework::TF_PesquisaGlobal>(dono);
    pesquisa = propria.get();
  }
  pesquisa->Query.close();
  pesquisa->Query.setConnection(&framework::DataModule_Library->Database1);
  pesquisa->Query.sql().setText(sql::L_OrdensCompra);
  pesquisa->Query.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  pesquisa->Query.paramByName(QStringLiteral("CNPJ")).setAsString(cnpj);
  if (!entrada)
    pesquisa->Query.paramByName(QStringLiteral("DATA_ENTRADA")).clear();
  else
    pesquisa->Query.paramByName(QStringLiteral("DATA_ENTRADA")).setValue(QDateTime(*entrada, QTime()));
  pesquisa->ResultField = resultado;
  pesquisa->WordSearch = false;
  pesquisa->setFixedWidth(750);
  return pesquisa->Open();
}

namespace {

[[noreturn]] void recusaCampo(QWidget* campo, const QString& texto) {
  campo->setFocus();
  ui::MessageBox(texto, QStringLiteral(".:: Informação ::."), ui::MB_ICONINFORMATION);
  ui::Abort();
}

}  // namespace

void VerificaDatasCategoria(ui::TcxDateEdit* entrada, bool entradaVazia, ui::TcxDateEdit* emissao, bool emissaoVazia,
                            framework::TNumEdit* categoria) {
  const QDate hoje = QDate::currentDate();
  if (entradaVazia) recusaCampo(entrada, QStringLiteral("Operação não realizada! Data Entrada deve ser informada"));
  if (entrada->Date() > hoje)
    recusaCampo(entrada, QStringLiteral("Operação não realizada! Data Entrada não pode ser superior a data atual."));
  if (emissaoVazia || emissao->Date() > hoje)
    recusaCampo(
        emissao,
        QStringLiteral(
            "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."));
  if (categoria->text().trimmed().isEmpty() || categoria->Value() == 0)
    recusaCampo(categoria, QStringLiteral("Operação não realizada! Categoria de Entrada deve ser informada."));
}

QString chaveIpi(QString cst) {
  cst.remove(QLatin1Char('.'));
  return cst.rightJustified(3, QLatin1Char('0'));
}

QString semMenosUm(QString texto) {
  return texto.remove(QStringLiteral("-1"));
}

std::optional<QString> primeiro(data::Query& q, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
  q.close();
  for (const auto& [nome, valor] : parametros) q.paramByName(QString::fromLatin1(nome)).setValue(valor);
  q.open();
  if (q.isEmpty()) return std::nullopt;
  return q.field(0).asString();
}

}  // namespace zorda::purchasing::xmlimport
