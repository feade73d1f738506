// The title-to-JSON maps and builders of the boleto registration service.
#include "finance/receivables/PlugBoletoJSON.h"

#include "finance/receivables/U_EdocImpressaoBoleto_sql.h"
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "platform/engine/exact.h"
#include "platform/net/json.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace zorda::receivables {

using zorda::net::JsonValue;

TDeDadosParaJSON::TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI), FTipoDoCampoJSON(ATipoDoCampoJSon) {}

namespace {

TMapaJSON montaMapa(const std::vector<std::tuple<const char*, const char*, TJSONTipoCampo>>& entradas) {
  TMapaJSON m;
  for (const auto& [coluna, api, tipo] : entradas)
    m.push_back(std::make_unique<TDeDadosParaJSON>(QString::fromLatin1(coluna), QString::fromLatin1(api), tipo));
  return m;
}

constexpr TJSONTipoCampo S = TJSONTipoCampo::tpString;

}  // namespace

const TMapaJSON& CamposJSONTitulo() {
  static const TMapaJSON mapa = montaMapa({
      {"LOCAL_PAGAMENTO", "TituloLocalPagamento", S},
      {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", S},
      {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", S},
      {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", S},
      {"CODIGO_BANCO", "CedenteContaCodigoBanco", S},
      {"CNPJ_CLIENTE", "SacadoCPFCNPJ", S},
      {"EMAIL_FINANCEIRO", "SacadoEmail", S},
      {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", S},
      {"BAIRRO", "SacadoEnderecoBairro", S},
      {"CEP", "SacadoEnderecoCep", S},
      {"CIDADE", "SacadoEnderecoCidade", S},
      {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", S},
      {"ENDERECO", "SacadoEnderecoLogradouro", S},
      {"SacadoEnderecoPais", "SacadoEnderecoPais", S},
      {"UF", "SacadoEnderecoUf", S},
      {"NOME_CLIENTE", "SacadoNome", S},
      {"SacadoTelefone", "SacadoTelefone", S},
      {"SacadoCelular", "SacadoCelular", S},
      {"DATA_EMISSAO", "TituloDataEmissao", S},
      {"DATA_VENCIMENTO", "TituloDataVencimento", S},
      {"NUMERO_TITULO_BANCO", "TituloNossoNumero", S},
      {"NUMERO_TITULO", "TituloNumeroDocumento", S},
      {"VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
      {"ACEITE_COBRANCA", "TituloAceite", S},
      {"TituloDocEspecie", "TituloDocEspecie", S},
      {"", "TituloCodDesconto", S},
      {"DATA_DESCONTO", "TituloDataDesconto", S},
      {"DESCONTO", "TituloValorDescontoTaxa", S},
      {"", "TituloCodDesconto2", S},
      {"", "TituloDataDesconto2", S},
      {"", "TituloValorDescontoTaxa2", S},
      {"", "TituloCodigoJuros", S},
      {"", "TituloDataJuros", S},
      {"", "TituloValorJuros", S},
      {"TituloCodigoMulta", "TituloCodigoMulta", S},
      {"TituloDataMulta", "TituloDataMulta", S},
      {"MULTA", "TituloValorMultaTaxa", S},
      {"TituloCodProtesto", "TituloCodProtesto", S},
      {"DIAS_PROTESTO", "TituloPrazoProtesto", S},
      {"", "TituloCodBaixaDevolucao", S},
      {"", "TituloPrazoBaixa", S},
      {"", "TituloSacadorAvalista", S},
      {"", "TituloSacadorAvalistaEndereco", S},
      {"", "TituloSacadorAvalistaCidade", S},
      {"", "TituloSacadorAvalistaCEP", S},
      {"", "TituloSacadorAvalistaUF", S},
      {"", "TituloInscricaoSacadorAvalista", S},
      {"", "TituloEmissaoBoleto", S},
      {"", "TituloCategoria", S},
      {"", "TituloPostagemBoleto", S},
      {"", "TituloCodEmissaoBloqueto", S},
      {"", "TituloOutrosAcrescimos", S},
      {"", "TituloInformacoesAdicionais", S},
      {"", "TituloInstrucoes", S},
      {"", "TituloParcela", S},
      {"", "TituloVariacaoCarteira", S},
      {"", "TituloCodigoReferencia", S},
      {"", "TituloTipoCobranca", S},
  });
  return mapa;
}

const TMapaJSON& CamposJSONImpressao() {
  static const TMapaJSON mapa = montaMapa({{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", TJSONTipoCampo::tpInteger}});
  return mapa;
}

namespace {

// Both maps are built when the library loads and freed when it unloads.
[[maybe_unused]] const bool mapasProntos = (CamposJSONTitulo(), CamposJSONImpressao(), true);

QLocale localeEstacao() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

// An amount as the workstation shows it through a mask: the mask's places taken from the decimal the
// column holds, halves away from zero (an updated value of 1,005 is 1,01).
QString montante(double valor, const QString& mascara) {
  const QLocale l = localeEstacao();
  return zorda::data::formatDecimal(ora::Exact::fromNumber(valor), mascara, l.decimalPoint().at(0), l.groupSeparator().at(0));
}

bool campoDecimal(const zorda::data::Field& f) {
  bool ok = false;
  const QVariant v = f.value();
  if (v.typeId() == QMetaType::Double) return true;
  v.toDouble(&ok);
  return ok && v.typeId() != QMetaType::Int && v.typeId() != QMetaType::LongLong && v.typeId() != QMetaType::QString;
}

// One entry of the map for the dataset's current row.
void escreve(JsonValue& objeto, const TDeDadosParaJSON& e, zorda::data::DataSet* ds) {
  zorda::data::Field* f = (ds && !e.NomeColunaDataSet().isEmpty()) ? ds->findField(e.NomeColunaDataSet()) : nullptr;
  const QString api = e.NomeColunaAPI();
  switch (e.TipoDoCampoJSON()) {
    case TJSONTipoCampo::tpString:
      objeto.insert(api, f ? JsonValue(f->displayText().replace(QStringLiteral("Á"), QStringLiteral("A"))) : JsonValue(QString()));
      break;
    case TJSONTipoCampo::tpNumeric:
      if (!f) {
        objeto.insert(api, JsonValue(0));
      } else if (campoDecimal(*f)) {
        objeto.insert(api, JsonValue(f->displayText()));
      } else if (!f->isNull()) {
        objeto.insert(api, JsonValue(qint64(f->asFloat())));
      }
      break;
    case TJSONTipoCampo::tpInteger:
      objeto.insert(api, JsonValue(f ? qint64(f->asInteger()) : qint64(0)));
      break;
    case TJSONTipoCampo::tpBoolean:
      objeto.insert(api, JsonValue(f ? f->asInteger() != 0 : false));
      break;
    case TJSONTipoCampo::tpDate:
      if (!f || f->displayText().trimmed().isEmpty())
        objeto.insert(api, JsonValue(nullptr));
      else
        objeto.insert(api, JsonValue(f->asDateTime().date().toString(QStringLiteral("dd-MM-yyyy"))));
      break;
    case TJSONTipoCampo::tpDateTime:
      if (!f || f->displayText().trimmed().isEmpty())
        objeto.insert(api, JsonValue(nullptr));
      else
        objeto.insert(api, JsonValue(f->asDateTime().toString(QStringLiteral("dd-MM-yyyy'T'hh:mm:ss.zzz"))));
      break;
    case TJSONTipoCampo::tpMoney:
      if (!f) objeto.insert(api, JsonValue(0));
      else if (!f->isNull()) objeto.insert(api, JsonValue(montante(f->asFloat(), QStringLiteral("#,##0.00"))));
      break;
  }
}

QString consulta(const QString& sql, const QString& chave, int coluna) {
  auto q = zorda::framework::novaQuery(sql);
  q->paramByName(QStringLiteral("T")).setAsString(chave);
  q->open();
  return q->isEmpty() ? QString() : q->field(coluna).asString();
}

QString valorTexto(zorda::data::DataSet* ds, const char* coluna) {
  zorda::data::Field* f = ds->findField(QString::fromLatin1(coluna));
  return f ? f->asString() : QString();
}
double valorNumero(zorda::data::DataSet* ds, const char* coluna) {
  zorda::data::Field* f = ds->findField(QString::fromLatin1(coluna));
  return f ? f->asFloat() : 0;
}

QString substitui(const QString& original, zorda::data::DataSet* ds) {
  QString t = original;
  const QString chave = valorTexto(ds, "SEQUENCIAL_TITULO_RECEBER");
  auto troca = [&t](const QString& marca, const std::function<QString()>& valor) {
    if (!t.contains(marca)) return;
    try {
      t.replace(marca, valor());
    } catch (...) {
      // a failing lookup leaves the text as it was
    }
  };
  troca(QStringLiteral("<numero nota>"), [&] { return consulta(sql::numeroNotaTitulo(), chave, 0); });
  troca(QStringLiteral("<numero pedido>"), [&] { return consulta(sql::numeroPedidoTitulo(), chave, 0); });
  troca(QStringLiteral("<codigo cliente>"), [&] { return consulta(sql::clienteAgenteTitulo(), chave, 0); });
  troca(QStringLiteral("<codigo agente>"), [&] { return consulta(sql::clienteAgenteTitulo(), chave, 1); });
  troca(QStringLiteral("<valor abatimento>"), [&] {
    const double v = valorNumero(ds, "DESCONTO_ABATIMENTO");
    return v > 0 ? QStringLiteral(" Conceder Abatimento de R$") + montante(v, QStringLiteral(",0.00")) +
                       QStringLiteral(" sobre o Valor do Título")
                 : QString();
  });
  troca(QStringLiteral("<valor_multa>"), [&] {
    return montante(valorNumero(ds, "VALOR_MULTA"), QStringLiteral("####0.00"));
  });
  troca(QStringLiteral("<dias protesto>"), [&] {
    const double d = valorNumero(ds, "DIAS_PROTESTO");
    return d > 0 ? QStringLiteral("Sujeito a Protesto após ") + QString::number(d) + QStringLiteral(" dias do Vencimento") : QString();
  });
  return t;
}

// Parameters of the observation query from the title row's columns of the same names.
void reabreObservacao(zorda::data::Query* obs, zorda::data::DataSet* titulos) {
  obs->close();
  for (int i = 0; i < obs->params().count(); ++i) {
    zorda::data::Param& p = obs->params()[i];
    if (zorda::data::Field* f = titulos->findField(p.name())) p.setValue(f->value());
  }
  obs->open();
}

}  // namespace

QString MontaJSONTitulos(zorda::data::DataSet* titulos, const TMapaJSON& mapa, zorda::data::Query* observacao) {
  if (!titulos) return QString();
  JsonValue array = JsonValue::array();
  for (titulos->first(); !titulos->eof(); titulos->next()) {
    JsonValue o = JsonValue::object();
    for (const auto& e : mapa) escreve(o, *e, titulos);
    QString texto;
    if (observacao) {
      reabreObservacao(observacao, titulos);
      if (!observacao->isEmpty()) texto = observacao->fieldByName(QStringLiteral("OBSERVACAO_BOLETO")).asString();
    }
    texto = substitui(texto, titulos);
    if (!texto.trimmed().isEmpty()) {
      texto.remove(u'\r');
      texto.remove(u'\n');
      for (int i = 1; i <= 8; ++i) {
        const int ponto = texto.indexOf(u'.');
        if (ponto < 0) break;
        const QString linha = TFMXUtils::RemoveAcento(texto.left(ponto + 1).trimmed().left(70));
        texto.remove(0, ponto + 1);
        if (!linha.isEmpty()) o.insert(QStringLiteral("TituloMensagem%1").arg(i, 2, 10, QLatin1Char('0')), JsonValue(linha));
      }
    }
    array.append(o);
  }
  return array.toText();
}

QString MontaJSONImpressao(zorda::data::DataSet* titulos, const TMapaJSON& mapa, const QStringList& ids) {
  if (!titulos) return QString();
  JsonValue o = JsonValue::object();
  for (const auto& e : mapa) escreve(o, *e, titulos);
  JsonValue boletos = JsonValue::array();
  for (const QString& id : ids) {
    const QString v = TFMXUtils::ReplaceCommaText(id);
    bool numero = false;
    v.toLongLong(&numero);
    boletos.append(numero ? JsonValue::numberFromText(v) : JsonValue(v));
  }
  o.insert(QStringLiteral("Boletos"), boletos);
  return o.toText();
}

QString TFMXUtils::StringToHex(const QString& S) {
  QString r;
  for (QChar c : S) r += QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
  return r;
}

QString TFMXUtils::HexToString(const QString& H) {
  QString r;
  for (int i = 0; i + 1 < H.size(); i += 2) {
    bool ok = false;
    const int code = H.mid(i, 2).toInt(&ok, 16);
    if (!ok) break;
    r += QChar(code);
  }
  return r.mid(1).left(100);
}

QString TFMXUtils::ReplaceHexToString(const QString& H) {
  static const QRegularExpression escape(QStringLiteral("\\\\u([0-9A-Fa-f]{4})"));
  QString r;
  qsizetype ultimo = 0;
  auto it = escape.globalMatch(H);
  while (it.hasNext()) {
    const auto m = it.next();
    r += H.mid(ultimo, m.capturedStart() - ultimo);
    r += QChar(m.captured(1).toUShort(nullptr, 16));
    ultimo = m.capturedEnd();
  }
  r += H.mid(ultimo);
  return r;
}

QString TFMXUtils::ReplaceCommaText(const QString& ALista) {
  QString r = ALista;
  r.remove(u'"');
  return r;
}

QString TFMXUtils::RemoveAcento(const QString& AInputString) {
  const QString d = AInputString.normalized(QString::NormalizationForm_D);
  QString r;
  for (QChar c : d) {
    if (c.category() == QChar::Mark_NonSpacing) continue;
    r += c.unicode() < 128 ? c : QChar(u'?');
  }
  return r;
}

}  // namespace zorda::receivables
