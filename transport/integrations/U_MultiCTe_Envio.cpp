/*
 * Sends the invoices of a load to the platform one by one, stores the protocols that come back,
 * and requests and follows the load's cancellation. Envia drives the sending: it checks
 * configuration and notes, picks the note that closes the load, builds each request with
 * MontaCargaIntegracao, passes it to EnviaNota and finally polls the load's situation. The
 * builders return owned data objects. Writes to the platform tables pass through
 * RegistroPlataforma, which applies each post at once. Refused calls throw EMultiCTe: Envia turns
 * it into a red progress line, the cancellation methods let it reach their caller, and the
 * situation poll stays silent.
 */
#include "transport/integrations/U_MultiCTe_Envio.h"

#include "platform/data/field.h"
#include "framework/U_ZORDA.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "transport/contracts/CargasTipos.h"
#include "transport/contracts/ICargas.h"
#include "transport/integrations/U_MultiCTe_sql.h"
#include "transport/integrations/U_MultiCTe_Respostas.h"

#include <QLocale>

namespace zorda::transport::integrations {

using zorda::transport::contracts::ICargas;
namespace tipos = zorda::transport::contracts;
using zorda::transport::contracts::Empresa3;
using zorda::transport::contracts::Endereco2;
using zorda::transport::contracts::Localidade2;
using zorda::transport::contracts::ModeloVeicular2;
using zorda::transport::contracts::Pessoa2;
using zorda::transport::contracts::TipoCarroceria;
using zorda::transport::contracts::TipoModeloVeicularCarga;
using zorda::transport::contracts::TipoPessoa;
using zorda::transport::contracts::TipoPropriedadeVeiculo;
using zorda::transport::contracts::TipoRodado;
using zorda::transport::contracts::TipoVeiculo;
using zorda::transport::contracts::Veiculo4;

namespace {

// Reads the current row, so the caller has to position the dataset first.
QString texto(const zorda::data::DataSet& ds, const char* coluna) {
  return ds.fieldByName(QLatin1String(coluna)).asString();
}

int inteiro(const zorda::data::DataSet& ds, const char* coluna) {
  return ds.fieldByName(QLatin1String(coluna)).asInteger();
}

// Raises the builder's wrapper text around the failure's own.
template <typename F>
std::unique_ptr<DataObject> gera(const char* rotulo, F&& f) {
  // EMultiCTe is caught first because its text comes from message(), not what(). Each label ends
  // with an opening parenthesis that is closed here, giving for example "Erro na geração do
  // Remetente. (", a line break, the reason and ")".
  try {
    return f();
  } catch (const EMultiCTe& e) {
    throw EMultiCTe(QString::fromUtf8(rotulo) + QStringLiteral("\n") + e.message() + QLatin1Char(')'));
  } catch (const std::exception& e) {
    throw EMultiCTe(QString::fromUtf8(rotulo) + QStringLiteral("\n") + QString::fromUtf8(e.what()) + QLatin1Char(')'));
  }
}

// `Endereco2` with its `Localidade2`.
void endereco(Endereco2 e, const zorda::data::DataSet& ds, const char* logradouro, const char* numero,
              const char* bairro, const char* cep, const char* ie, const char* municipio, const char* ibge) {
  // `e` is taken by value but stands for the object inside the parent; the setters are expected to
  // write through to it, as nothing is returned. The column names are parameters because the notes
  // query uses names ending in _DEST where the other queries use plain ones.
  e.setLogradouro(texto(ds, logradouro));
  e.setNumero(texto(ds, numero));
  e.setBairro(texto(ds, bairro));
  e.setCEP(texto(ds, cep));
  e.setInscricaoEstadual(texto(ds, ie));
  Localidade2 cidade = e.criaCidade();
  cidade.setDescricao(texto(ds, municipio));
  cidade.setIBGE(inteiro(ds, ibge));
}

}  // namespace

// Turns a numeric column into the decimal text the contract members take, with a point whatever
// the locale. Null gives "0", 12.50 gives "12.5" and 0.1 gives "0.1".
QString DecimalExato(const zorda::data::DataSet& ds, const QString& coluna) {
  const zorda::data::Field& f = ds.fieldByName(coluna);
  if (f.isNull()) return QStringLiteral("0");
  const QVariant v = f.value();
  // Integers are written directly: passing through double would alter whole numbers beyond 2^53.
  if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) return v.toString();
  // The shortest digits that read back as the same double, never in exponent form.
  return QLocale::c().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
}

// Builds the recipient from the current row of the notes; the cursor is not moved.
std::unique_ptr<DataObject> GeraDestinatario(const zorda::data::DataSet& notas) {
  return gera("Erro na geração do Destinatário. (", [&] {
    Pessoa2 p;
    p.setCPFCNPJ(texto(notas, "CNPJ_CPF_DEST"));
    p.setCodigoAtividade(inteiro(notas, "CODIGO_ATIVIDADE_DEST"));
    p.setNumeroCartaoCIOT(texto(notas, "NUMERO_CARTAO_CIOT_DEST"));
    p.setRGIE(texto(notas, "INSCRICAO_ESTADUAL_DEST"));
    p.setRazaoSocial(texto(notas, "NOME_DEST"));
    endereco(p.criaEndereco(), notas, "LOGRADOURO_DEST", "NUMERO_DEST", "BAIRRO_DEST", "CEP_DEST",
             "INSCRICAO_ESTADUAL_DEST", "MUNICIPIO_DEST", "CODIGO_MUNICIPIO_DEST");
    const QString tipo = texto(notas, "TIPO_DEST");
    // Has to come before at(0), which is not allowed on an empty string.
    if (tipo.isEmpty()) throw EMultiCTe(QStringLiteral("Tipo do destinatário (TIPO_DEST) não informado."));
    const QChar letra = tipo.at(0);
    // "F" gives Fisica and not foreign, "J" gives Juridica and not foreign, and any other letter,
    // say "E", gives Juridica and foreign.
    p.setTipoPessoa(letra == QLatin1Char('F') ? TipoPessoa::Fisica : TipoPessoa::Juridica);
    p.setClienteExterior(letra != QLatin1Char('F') && letra != QLatin1Char('J'));
    // Hands the finished object to the caller; the wrapper `p` is not used after this.
    return p.libera();
  });
}

// Builds the sender from the company's row. Unlike the recipient, it sets the address-update
// member and the trade name.
std::unique_ptr<DataObject> GeraRemetente(const zorda::data::DataSet& remetente) {
  return gera("Erro na geração do Remetente. (", [&] {
    Pessoa2 p;
    p.setAtualizarEnderecoPessoa(true);
    p.setCPFCNPJ(texto(remetente, "CNPJ_CPF"));
    p.setCodigoAtividade(inteiro(remetente, "CODIGO_ATIVIDADE"));
    p.setNumeroCartaoCIOT(texto(remetente, "NUMERO_CARTAO_CIOT"));
    p.setRGIE(texto(remetente, "INSCRICAO_ESTADUAL"));
    p.setRazaoSocial(texto(remetente, "RAZAO_SOCIAL"));
    p.setNomeFantasia(texto(remetente, "NOME_FANTASIA"));
    const QString tipo = texto(remetente, "TIPO_PESSOA");
    if (tipo.isEmpty()) throw EMultiCTe(QStringLiteral("Tipo de pessoa do remetente (TIPO_PESSOA) não informado."));
    // Here "J" is the tested letter and everything else becomes Fisica, whereas GeraDestinatario
    // tests "F" and falls back to Juridica.
    p.setTipoPessoa(tipo.at(0) == QLatin1Char('J') ? TipoPessoa::Juridica : TipoPessoa::Fisica);
    endereco(p.criaEndereco(), remetente, "ENDERECO", "NUMERO", "BAIRRO", "CEP", "INSCRICAO_ESTADUAL", "CIDADE",
             "CODIGO_MUNICIPIO_IBGE");
    return p.libera();
  });
}

std::unique_ptr<DataObject> GeraTransportadora(const zorda::data::DataSet& transportadora) {
  return gera("Erro na geração do Transportadora. (", [&] {
    // Tested before any column is read, so a load without a carrier row stops with this message
    // instead of going out with a blank carrier.
    if (transportadora.isEmpty()) throw EMultiCTe(QStringLiteral("Transportadora não informada ou não localizada."));
    Empresa3 e;
    e.setCNPJ(texto(transportadora, "CNPJ_CPF"));
    e.setRazaoSocial(texto(transportadora, "RAZAO_SOCIAL"));
    e.setNomeFantasia(texto(transportadora, "NOME_FANTASIA"));
    e.setRNTRC(texto(transportadora, "RNTRC"));
    // Only the value 1 releases automatic payment; 0 or any other number sends false.
    e.setLiberacaoParaPagamentoAutomatico(inteiro(transportadora, "LIBERACAO_PAGAMENTO") == 1);
    endereco(e.criaEndereco(), transportadora, "ENDERECO", "NUMERO", "BAIRRO", "CEP", "INSCRICAO_ESTADUAL", "CIDADE",
             "CODIGO_MUNICIPIO_IBGE");
    return e.libera();
  });
}

// Serves tractor and trailers alike, from the current vehicle row. The kind of ownership comes
// from the load, so all vehicles of a load carry the same one.
std::unique_ptr<DataObject> GeraVeiculo(const zorda::data::DataSet& veiculo, int tipoTransporte) {
  return gera("Erro na geração do Veiculo. (", [&] {
    // The kinds come as ordinals from the database; one outside the list fails in the setter.
    Veiculo4 v;
    v.setAtivo(true);
    v.setTipoVeiculo(static_cast<TipoVeiculo>(inteiro(veiculo, "TIPO_VEICULO")));
    v.setTipoRodado(static_cast<TipoRodado>(inteiro(veiculo, "TIPO_RODADO")));
    v.setTipoCarroceria(static_cast<TipoCarroceria>(inteiro(veiculo, "TIPO_CARROCERIA")));
    v.setTipoPropriedadeVeiculo(static_cast<TipoPropriedadeVeiculo>(tipoTransporte));
    v.setPlaca(texto(veiculo, "PLACA_VEICULO"));
    v.setRenavam(texto(veiculo, "RENAVAM"));
    v.setRNTC(texto(veiculo, "RNTRC"));
    v.setCapacidadeKG(inteiro(veiculo, "CAPACIDADE_CARGA"));
    v.setUF(texto(veiculo, "UF_PLACA"));
    // The model is created for each vehicle, even when its columns are empty; MontaCargaIntegracao
    // relies on that when it dereferences a tractor's model.
    ModeloVeicular2 m = v.criaModeloVeicular();
    m.setCodigoIntegracao(texto(veiculo, "CODIGO_MODELO_VEICULAR"));
    m.setDescricao(texto(veiculo, "DESCRICAO_MODELO_VEICULAR"));
    m.setTipoModeloVeicular(static_cast<TipoModeloVeicularCarga>(inteiro(veiculo, "TIPO_MODELO_VEICULAR_CARGA")));
    return v.libera();
  });
}

// Builds the whole request for one invoice from the current rows of the notes, load, sender and
// carrier. It moves the cursors of the items and vehicles only, leaving the caller's loop over the
// notes undisturbed. All dataset pointers in `d` are dereferenced untested, so each must be set
// and open.
std::unique_ptr<DataObject> MontaCargaIntegracao(const DadosCarga& d) {
  const zorda::data::DataSet& notas = *d.notas;
  tipos::CargaIntegracao2 c;
  // The parties and the carrier come from their own builders, as data objects.
  c.dados().setObject(QStringLiteral("Destinatario"), GeraDestinatario(notas));
  c.criaFilial().setCodigoIntegracao(QLocale::c().toString(d.codigoFilial, 'f', QLocale::FloatingPointShortest));
  // The name decides: a row with a CPF but no driver's name sends no driver.
  if (!texto(notas, "NOME_MOTORISTA").isEmpty()) c.adicionaMotoristas().setCPF(texto(notas, "CPF_MOTORISTA"));
  c.setNumeroCarga(texto(notas, "SEQUENCIAL_ROMANEIO"));
  c.setNumeroPedidoEmbarcador(texto(notas, "SEQUENCIAL_PEDIDO"));
  // Weights, distance, quantities and prices travel as text made by DecimalExato, so a null column
  // is sent as "0".
  c.setPesoBruto(DecimalExato(notas, QStringLiteral("PESO_BRUTO")));
  c.setPesoLiquido(DecimalExato(notas, QStringLiteral("PESO_LIQUIDO")));
  c.setTipoPagamento(tipos::TipoPagamento::Pago);
  c.setTipoTomador(tipos::TipoTomador::Remetente);
  c.dados().setObject(QStringLiteral("Remetente"), GeraRemetente(*d.remetente));
  c.setOrdemEntrega(inteiro(notas, "ORDEM_ENTREGA"));
  c.setDistancia(DecimalExato(notas, QStringLiteral("TOTAL_KM")));

  // Products, in the query's order; the cargo type is the last item row's.
  std::vector<tipos::Produto3> produtos;
  QString codigoTipoCarga;
  QString descricaoTipoCarga;
  zorda::data::DataSet& itens = *d.itens;
  for (itens.first(); !itens.eof(); itens.next()) {
    tipos::Produto3 p;
    p.setCodigoProduto(texto(itens, "CODIGO_PRODUTO"));
    p.setDescricaoProduto(texto(itens, "DESCRICAO"));
    p.setCodigoGrupoProduto(texto(itens, "CODIGO_GRUPO"));
    p.setDescricaoGrupoProduto(texto(itens, "DESCRICAO_GRUPO"));
    // The three measures are sent as the fixed text "0", not read from the item.
    p.setAltura(QStringLiteral("0"));
    p.setLargura(QStringLiteral("0"));
    p.setMetroCubito(QStringLiteral("0"));
    p.setPesoLiquidoUnitario(DecimalExato(itens, QStringLiteral("PESO_LIQUIDO")));
    p.setPesoUnitario(DecimalExato(itens, QStringLiteral("PESO_BRUTO")));
    p.setQuantidade(DecimalExato(itens, QStringLiteral("QUANTIDADE")));
    p.setUnidadeMedida(texto(itens, "UNIDADE_MEDIDA"));
    p.setValorUnitario(DecimalExato(itens, QStringLiteral("VALOR_UNITARIO")));
    // Sets an explicit empty list of lots rather than leaving the member untouched.
    p.setProdutoLotes({});
    produtos.push_back(std::move(p));
    // Overwritten on each pass; with no item rows both texts stay empty and the cargo type is sent
    // blank.
    codigoTipoCarga = texto(itens, "CODIGO_TIPO_CARGA");
    descricaoTipoCarga = texto(itens, "DESCRICAO_TIPO_CARGA");
  }
  c.setProdutos(std::move(produtos));

  // The operation comes from the load's row, so it is the same for every invoice of the load.
  tipos::TipoOperacao2 operacao = c.criaTipoOperacao();
  operacao.setCodigoIntegracao(texto(*d.romaneio, "TIPO_OPERACAO"));
  operacao.setDescricao(texto(*d.romaneio, "DESCRICAO_TIPO_OPERACAO"));
  tipos::TipoCargaEmbarcador2 tipoCarga = c.criaTipoCargaEmbarcador();
  tipoCarga.setCodigoIntegracao(codigoTipoCarga);
  tipoCarga.setDescricao(descricaoTipoCarga);
  c.dados().setObject(QStringLiteral("TransportadoraEmitente"), GeraTransportadora(*d.transportadora));

  // The tractor with its trailers; the tractor carries the last trailer's model. Trailers without
  // a tractor send no vehicle and no model.
  std::unique_ptr<DataObject> tracao;
  std::vector<std::unique_ptr<DataObject>> reboques;
  const int tipoTransporte = inteiro(*d.romaneio, "TIPO_TRANSPORTE");
  zorda::data::DataSet& veiculos = *d.veiculos;
  for (veiculos.first(); !veiculos.eof(); veiculos.next()) {
    // ORDEM 1 is the tractor and any other number a trailer.
    if (inteiro(veiculos, "ORDEM") == 1) {
      tracao = GeraVeiculo(veiculos, tipoTransporte);
    } else {
      reboques.push_back(GeraVeiculo(veiculos, tipoTransporte));
      // The model is copied only when the tractor has already been read, so the query has to
      // deliver the tractor's row ahead of its trailers.
      if (tracao) {
        // The wrapper views the tractor's own object, so these setters change the tractor. A
        // tractor with model T1 followed by trailers with R1 and R2 ends up with R2, while each
        // trailer keeps its own.
        std::optional<ModeloVeicular2> modelo = tipos::Veiculo4(*tracao).ModeloVeicular();
        modelo->setCodigoIntegracao(texto(veiculos, "CODIGO_MODELO_VEICULAR"));
        modelo->setDescricao(texto(veiculos, "DESCRICAO_MODELO_VEICULAR"));
        modelo->setTipoModeloVeicular(static_cast<TipoModeloVeicularCarga>(inteiro(veiculos, "TIPO_MODELO_VEICULAR_CARGA")));
      }
    }
  }
  if (tracao) {
    // Read before the tractor is moved into the request, since `tracao` is null afterwards. The
    // load's own model thus equals the one the tractor carries at the end.
    const QString modelo = tipos::Veiculo4(*tracao).ModeloVeicular()->CodigoIntegracao();
    // The trailers have to be attached while `tracao` is still held here. A tractor without
    // trailers gets an empty list.
    tracao->setObjects(QStringLiteral("Reboques"), std::move(reboques));
    c.dados().setObject(QStringLiteral("Veiculo"), std::move(tracao));
    c.criaModeloVeicular().setCodigoIntegracao(modelo);
  }
  // True for the one invoice chosen by NotaQueFechaCarga; the others leave the load open.
  c.setFecharCargaAutomaticamente(d.fechaCarga);
  return c.libera();
}

}  // namespace zorda::transport::integrations

namespace zorda::transport::integrations {

namespace {

// Plain decimal text without grouping or exponent, used for log keys and identifiers: 1234.0 gives
// "1234".
QString numero(double v) { return QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest); }

// A platform table's query with cached updates whose every post goes to the database at once: the
// load's record (Q_RomaneioMultiCTe) or one order's row (Q_ItemMultiCTe). A new row gets its key from
// the table's sequence and the load's number (an order's row INTEGRADO 0 too).
class RegistroPlataforma {
  zorda::data::UpdateSql m_upd;  // before the query, which refers to it to the end

 public:
  RegistroPlataforma(zorda::data::Connection* db, const QString& select, const QString& insert,
                     const QString& modify, const QString& chave, const QString& sequencia, double romaneio,
                     bool item)
      : q(db) {
    q.sql().setText(select);
    q.setCachedUpdates(true);
    m_upd.insertSql().setText(insert);
    m_upd.modifySql().setText(modify);
    q.setUpdateObject(&m_upd);
    // Captures by value because the handler runs later, at append, when the constructor's
    // arguments may be gone. It does not run for a row that is edited, which therefore keeps its
    // key.
    q.afterInsert = [chave, sequencia, romaneio, item](zorda::data::DataSet& ds) {
      ds.fieldByName(chave).setAsFloat(zorda::framework::ProximoSequencial(sequencia));
      ds.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
      if (item)
        ds.fieldByName(QStringLiteral("INTEGRADO")).setAsInteger(0);
    };
    // With cached updates a post alone stays in memory; applying it here sends the row through the
    // insert or modify statement.
    q.afterPost = [](zorda::data::DataSet& ds) {
      ds.applyUpdates();
      ds.commitUpdates();
    };
    // Both statements take the load's number. The order's statement also needs SEQUENCIAL_PEDIDO,
    // which the caller has to bind before the query is opened.
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  }
  // The first row in edit, or a new one when there is none.
  void editaOuInsere() {
    q.open();
    // The append triggers afterInsert and so draws a number from the sequence; the edit draws
    // none.
    if (q.isEmpty())
      q.append();
    else
      q.edit();
  }

  zorda::data::Query q;
};

// Sets columns of the load's platform record, inserting the record when there is none.
void gravaRegistroCarga(zorda::data::Connection* db, double romaneio, const QList<QPair<QString, QVariant>>& colunas) {
  // All columns are set on one row and posted once, so they reach the table together. An unknown
  // column name fails before the post.
  RegistroPlataforma r(db, sql::kRomaneioMultiCTe, sql::kRomaneioMultiCTeInsert, sql::kRomaneioMultiCTeModify,
                       QStringLiteral("ID_ROMANEIO_MULTICTE"), QStringLiteral("ZORDA_VEN.SQ_ROMANEIO_MULTICTE"),
                       romaneio, false);
  r.editaOuInsere();
  for (const auto& c : colunas)
    r.q.fieldByName(c.first).setValue(c.second);
  r.q.post();
}

void gravaRegistroCarga(zorda::data::Connection* db, double romaneio, const QString& coluna, const QVariant& valor) {
  gravaRegistroCarga(db, romaneio, {{coluna, valor}});
}

// The result message of a logged call: code, " - " and the platform's text, or on success the
// default text when the platform sent none.
// The value name of an enumeration of the loads contract, as the screen's letter tables name it.
QString nomeValor(const QString& enumeracao, int ordinal) {
  return tipos::nomeValor(tipos::cargasCatalog(), enumeracao, ordinal);
}

// Code 200 without text gives "200 - Integração realizada com sucesso!"; a refusal with code 404
// and no text gives "404 - ", never the success sentence.
QString mensagemRetorno(int codigo, const QString& mensagem, bool sucesso) {
  return QString::number(codigo) + QStringLiteral(" - ") +
         (sucesso && mensagem.isEmpty() ? QStringLiteral("Integração realizada com sucesso!") : mensagem);
}

// Returns the exception instead of throwing it, so the throw stays visible where the method ends.
EMultiCTe recusa(int codigo, const QString& mensagem) {
  return EMultiCTe(QStringLiteral("Código Retorno: ") + QString::number(codigo) + QStringLiteral(" Mensagem: ") + mensagem);
}

}  // namespace

// A note qualifies with situation "A" or "T". One already integrated, such as "A" with 1, is
// skipped in a normal sending and included in a resend.
bool SeraEnviada(const NotaEnvio& nota, bool reenvio) {
  const bool autorizada = nota.situacao == QLatin1String("A") || nota.situacao == QLatin1String("T");
  return autorizada && (reenvio || nota.integrado == 0);
}

// Gives the index of the last note that will be sent, or -1 when no note may close the load. A
// first sending of A/0, A/1 gives 0, as the second is skipped; a resend of the same list gives 1.
// A resend of A/1, A/1 gives -1, because nothing is pending.
int NotaQueFechaCarga(const QList<NotaEnvio>& notas, bool reenvio) {
  bool pendente = false;
  int ultima = -1;
  for (int i = 0; i < notas.size(); ++i) {
    const NotaEnvio& n = notas.at(i);
    // Judged without regard to `reenvio`: a resend closes the load only if some authorised note
    // had not been integrated yet.
    if ((n.situacao == QLatin1String("A") || n.situacao == QLatin1String("T")) && n.integrado == 0) pendente = true;
    if (SeraEnviada(n, reenvio)) ultima = i;
  }
  return pendente ? ultima : -1;
}

TMultiCTeCarga::TMultiCTeCarga(TMultiCTeAPI& api, zorda::data::Connection* database, TMultiCTeAPI::Log exibirLog)
    : m_api(api), m_database(database), m_log(std::move(exibirLog)) {}

// Sends one prepared request, judges the reply, logs it and stores the protocols. The request
// remains the caller's. Any throw ends Envia's loop, so the notes after this one are not sent.
void TMultiCTeCarga::EnviaNota(const DataObject& requisicao, double sequencialRomaneio, double sequencialPedido,
                               double idNotaFiscal, const QString& numeroDocumento, bool fechaCarga) {
  // Has to outlive `cargas`, which works through the raw pointer; it is also read for the log
  // after the call.
  auto transporte = m_api.CriaTransporte();
  auto cargas = zorda::transport::contracts::GetICargas(false, m_api.EnderecoServico(ServicoMultiCTe::Cargas),
                                                        transporte.get());
  auto resposta = cargas->call(QStringLiteral("AdicionarCarga"), {&requisicao});
  std::optional<tipos::RetornoOfProtocolosVQbIXuKl2> retorno;
  if (resposta) retorno.emplace(std::move(resposta));
  const QString carga = numero(sequencialRomaneio);
  const QString chave = numero(idNotaFiscal);
  // Without a reply the code is 0, which lies outside the accepted values below, so the call
  // counts as refused.
  const int codigo = retorno ? retorno->CodigoMensagem() : 0;
  const QString mensagem = retorno ? retorno->Mensagem() : QString();
  const std::optional<tipos::Protocolos4> objeto = retorno ? retorno->Objeto() : std::nullopt;
  // Code 500 is accepted here beside 200 to 299, provided both protocols came with it. A 500 with
  // protocols is stored; a 200 without them is refused.
  const bool faixa = (codigo >= 200 && codigo <= 299) || codigo == 500;
  // A reply in the success range without its protocols is no success: nothing would be stored.
  const bool protocolos = objeto && objeto->isSpecified(QStringLiteral("protocoloIntegracaoCarga")) &&
                          objeto->isSpecified(QStringLiteral("protocoloIntegracaoPedido"));
  // Logged as pending, with the full request and reply, before the throw.
  if (!faixa || !protocolos) {
    m_api.GravaLogIntegracaoMultiCTE(QStringLiteral("AdicionarCarga"), chave,
                                     QStringLiteral("Adicionar Cargar: Romaneio(") + carga +
                                         QStringLiteral(") Nota Fiscal (") + numeroDocumento + QStringLiteral(") )"),
                                     QString::number(codigo) + QStringLiteral(" - ") + mensagem, 1,
                                     transporte->lastRequest(), transporte->lastResponse());
    throw EMultiCTe(QStringLiteral("Código Retorno: ") + QString::number(codigo) + QStringLiteral(" Mensagem: ") +
                    mensagem);
  }
  // `objeto` holds a value here, because `protocolos` is true only when it does.
  const int protocoloCarga = objeto->protocoloIntegracaoCarga();
  const int protocoloPedido = objeto->protocoloIntegracaoPedido();
  m_log(QStringLiteral("NFe: ") + numeroDocumento + QStringLiteral(" adicionada a carga com sucesso!"), QColor(Qt::darkGreen));
  m_log(QStringLiteral(" "), QColor(Qt::black));
  // Written before the order's row, so an accepted call is logged even if the post below throws.
  m_api.GravaLogIntegracaoMultiCTE(
      QStringLiteral("AdicionarCarga"), chave,
      QStringLiteral("Adicionar Cargar: Romaneio(") + carga + QStringLiteral(") Nota Fiscal (") + numeroDocumento +
          QStringLiteral(") Protocolo Integracao (") + QString::number(protocoloPedido) + QLatin1Char(')'),
      QString::number(codigo) + QStringLiteral(" - ") +
          (mensagem.isEmpty() ? QStringLiteral("Integração realizada com sucesso!") : mensagem),
      0, transporte->lastRequest(), transporte->lastResponse());

  // The order's row in Q_ItemMultiCTe (a row of a cancelled platform record stays as it is).
  RegistroPlataforma item(m_database, sql::kItemMultiCTe, sql::kItemMultiCTeInsert, sql::kItemMultiCTeModify,
                          QStringLiteral("ID_ITEM_MULTICTE"), QStringLiteral("ZORDA_VEN.SQ_ITEM_MULTICTE"),
                          sequencialRomaneio, true);
  // Both parameters must be bound before editaOuInsere opens the query, or the wrong row would be
  // judged present or absent.
  item.q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(sequencialPedido);
  item.editaOuInsere();
  // afterInsert fills the key and the load's number but not the order, so a new row needs it from
  // here.
  item.q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(sequencialPedido);
  // Also reaches an existing row, for which afterInsert does not run: a resent order goes back to
  // 0.
  item.q.fieldByName(QStringLiteral("INTEGRADO")).setAsInteger(0);
  item.q.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).setAsInteger(protocoloPedido);
  item.q.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO_CARGA")).setAsInteger(protocoloCarga);
  item.q.post();

  // The load's protocol goes into the load's record only with the closing note; until then it is
  // held in the order rows. Envia's final query looks for it in that record.
  if (fechaCarga) gravaRegistroCarga(m_database, sequencialRomaneio, QStringLiteral("PROTOCOLO_INTEGRACAO"), protocoloCarga);
}

// Asks the platform for the load's situation and stores its value name. Each early return, like
// any exception, leaves the stored situation as it was.
void TMultiCTeCarga::AtualizaSituacaoCarga(double sequencialRomaneio, qint64 protocolo) {
  try {
    auto transporte = m_api.CriaTransporte();
    auto cargas = zorda::transport::contracts::GetICargas(false, m_api.EnderecoServico(ServicoMultiCTe::Cargas),
                                                          transporte.get());
    tipos::Protocolos4 p;
    // Only the load's protocol is set; the order's protocol is left unspecified in the request.
    p.setprotocoloIntegracaoCarga(int(protocolo));
    auto resposta = cargas->call(QStringLiteral("BuscarSituacaoCarga"), {&p.dados()});
    if (!resposta) return;
    const tipos::RetornoOfArrayOfCargaSituacaoVQbIXuKl2 retorno(std::move(resposta));
    const int codigo = retorno.CodigoMensagem();
    // Accepts 0 to 299, a wider range than the one used for the sending and the cancellation.
    if (codigo < 0 || codigo > 299) return;
    const auto lista = retorno.Objeto();
    // A missing element must not read as the enumeration's first value.
    if (lista.empty() || !lista.front().isSpecified(QStringLiteral("SituacaoCarga"))) return;
    // Only the first entry of the list is used. The column receives the name of the value, not its
    // number, so it does not depend on the enumeration's order.
    gravaRegistroCarga(m_database, sequencialRomaneio, QStringLiteral("SITUACAO_CARGA_MULTICTE"),
                       nomeValor(QStringLiteral("SituacaoCarga"), static_cast<int>(lista.front().SituacaoCarga())));
  } catch (const std::exception&) {
    // The poll never reports anything.
  }
}

// Sets the given columns on one order's row. With `soExistente` a missing row is left missing;
// otherwise it is inserted.
void TMultiCTeCarga::GravaItem(double sequencialRomaneio, double sequencialPedido,
                               const QList<QPair<QString, QVariant>>& colunas, bool soExistente) {
  RegistroPlataforma item(m_database, sql::kItemMultiCTe, sql::kItemMultiCTeInsert, sql::kItemMultiCTeModify,
                          QStringLiteral("ID_ITEM_MULTICTE"), QStringLiteral("ZORDA_VEN.SQ_ITEM_MULTICTE"),
                          sequencialRomaneio, true);
  item.q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(sequencialPedido);
  item.q.open();
  // Tested before editaOuInsere, whose append would already draw a number from the sequence and
  // start a new row.
  if (item.q.isEmpty() && soExistente) return;
  item.editaOuInsere();
  item.q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(sequencialPedido);
  for (const auto& c : colunas)
    item.q.fieldByName(c.first).setValue(c.second);
  item.q.post();
}

// Requests the cancellation, then asks at once how it stands. The order counts: log first, throw
// on refusal, mark the record, then query the details.
void TMultiCTeCarga::SolicitaCancelamentoCarga(double sequencialRomaneio, qint64 protocolo, const QString& motivo,
                                               const QString& usuario) {
  m_log(QStringLiteral("Iniciando o Cancelamento da Carga."), QColor(Qt::black));
  auto transporte = m_api.CriaTransporte();
  auto cargas = zorda::transport::contracts::GetICargas(false, m_api.EnderecoServico(ServicoMultiCTe::Cargas),
                                                        transporte.get());
  auto resposta = cargas->call(QStringLiteral("SolicitarCancelamentoDaCarga"),
                               {QVariant::fromValue(protocolo), QVariant(motivo), QVariant(usuario)});
  std::optional<tipos::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2> retorno;
  if (resposta) retorno.emplace(std::move(resposta));
  const int codigo = retorno ? retorno->CodigoMensagem() : 0;
  const QString mensagem = retorno ? retorno->Mensagem() : QString();
  // Only 200 to 299 counts as success, so a missing reply, with code 0, is a refusal.
  const bool sucesso = codigo >= 200 && codigo <= 299;
  const QString carga = numero(sequencialRomaneio);
  // Refused or accepted, the request is logged concluded.
  m_api.GravaLogIntegracaoMultiCTE(QStringLiteral("SolicitarCancelamentoDaCarga"), carga,
                                   QStringLiteral("SolicitarCancelamentoDaCarga: Romaneio(") + carga +
                                       QStringLiteral(") Protocolo Integracao (") + QString::number(protocolo) +
                                       QLatin1Char(')'),
                                   mensagemRetorno(codigo, mensagem, sucesso), 0, transporte->lastRequest(),
                                   transporte->lastResponse());
  if (!sucesso) throw recusa(codigo, mensagem);
  m_log(QStringLiteral("Cancelamento de Carga realizada com sucesso!"), QColor(Qt::darkGreen));
  m_log(QStringLiteral(" "), QColor(Qt::black));
  // Stored before the query, so the record shows the request even if the query throws. The query
  // may then replace "E" with the state the platform reports.
  gravaRegistroCarga(m_database, sequencialRomaneio, QStringLiteral("SITUACAO_CANCELAMENTO"), QStringLiteral("E"));
  // A refusal or unreadable date in this query reaches the caller, although the cancellation
  // itself was accepted.
  ConsultaCancelamentoCarga(sequencialRomaneio, protocolo);
}

// Fetches the cancellation's details and copies them into the load's record. It can be run again
// at any time, as it only reads at the platform.
void TMultiCTeCarga::ConsultaCancelamentoCarga(double sequencialRomaneio, qint64 protocolo) {
  m_log(QStringLiteral("Iniciando a Consulta do Cancelamento da Carga."), QColor(Qt::black));
  auto transporte = m_api.CriaTransporte();
  auto cargas = zorda::transport::contracts::GetICargas(false, m_api.EnderecoServico(ServicoMultiCTe::Cargas),
                                                        transporte.get());
  auto resposta = cargas->call(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"), {QVariant::fromValue(protocolo)});
  std::optional<tipos::RetornoOfCargaCancelamentoVQbIXuKl2> retorno;
  if (resposta) retorno.emplace(std::move(resposta));
  const int codigo = retorno ? retorno->CodigoMensagem() : 0;
  const QString mensagem = retorno ? retorno->Mensagem() : QString();
  const bool sucesso = codigo >= 200 && codigo <= 299;
  const QString carga = numero(sequencialRomaneio);
  // Unlike the cancellation request, a refused query is logged as pending.
  m_api.GravaLogIntegracaoMultiCTE(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"), carga,
                                   QStringLiteral("ConsultarDetalhesCancelamentoDaCarga: Romaneio(") + carga +
                                       QStringLiteral(") Protocolo Integracao (") + QString::number(protocolo) +
                                       QLatin1Char(')'),
                                   mensagemRetorno(codigo, mensagem, sucesso), sucesso ? 0 : 1,
                                   transporte->lastRequest(), transporte->lastResponse());
  if (!sucesso) throw recusa(codigo, mensagem);
  m_log(QStringLiteral("Consulta do Cancelamento de Carga realizada com sucesso!"), QColor(Qt::darkGreen));
  m_log(QStringLiteral(" "), QColor(Qt::black));

  const std::optional<tipos::CargaCancelamento4> detalhes = retorno ? retorno->Objeto() : std::nullopt;
  // No details in the answer: nothing to store.
  if (!detalhes) return;
  // The columns are collected first and written in one post at the end, so a failure while reading
  // the details changes nothing.
  QList<QPair<QString, QVariant>> colunas;
  const QString data = detalhes->DataCancelamento();
  // Read before anything is changed: a date in no known form leaves the record as it was.
  colunas.append({QStringLiteral("DATA_CANCELAMENTO"),
                  data.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(LeDataHoraPlataforma(data))});
  colunas.append({QStringLiteral("USUARIO_CANCELAMENTO"), detalhes->UsuarioERP()});
  colunas.append({QStringLiteral("MOTIVO_CANCELAMENTO"), detalhes->MotivoCancelamento()});
  // A missing state would read as the enumeration's first value ("Cancelada"): the stored state stays.
  if (detalhes->isSpecified(QStringLiteral("SituacaoCancelamento"))) {
    // Two steps: the ordinal becomes the contract's value name, and the name becomes the letter
    // stored in the record.
    const QString situacao = SituacaoCancelamento(nomeValor(QStringLiteral("RetornoSolicitacaoCancelamento"),
                                                            static_cast<int>(detalhes->SituacaoCancelamento())));
    // A name without a letter leaves both the stored state and the stored rejection reason
    // untouched.
    if (!situacao.isEmpty()) {
      colunas.append({QStringLiteral("SITUACAO_CANCELAMENTO"), situacao});
      // The reason is kept for "R" only; any other known state empties it, so an old rejection
      // does not linger.
      colunas.append({QStringLiteral("MOTIVO_REJEICAO_CANCELAMENTO"),
                      situacao == QLatin1String("R") ? detalhes->MotivoRejeicaoCancelamento() : QString()});
    }
  }
  gravaRegistroCarga(m_database, sequencialRomaneio, colunas);
}

}  // namespace zorda::transport::integrations

namespace zorda::transport::integrations {

// The callback is copied, not moved, because m_carga needs it as well.
TMultiCTeEnvio::TMultiCTeEnvio(TMultiCTeAPI& api, zorda::data::Connection* database, TMultiCTeAPI::Log exibirLog)
    : m_api(api), m_database(database), m_log(exibirLog), m_carga(api, database, exibirLog) {}

void TMultiCTeEnvio::ValidaSituacaoNotas(zorda::data::DataSet& notas) {
  m_log(QStringLiteral("Realizando validação da situação das NFe(s)."), QColor(Qt::black));
  for (notas.first(); !notas.eof(); notas.next()) {
    const QString situacao = notas.fieldByName(QStringLiteral("SITUACAO")).asString();
    if (situacao == QLatin1String("P") || situacao == QLatin1String("V") || situacao == QLatin1String("I") ||
        situacao == QLatin1String("D"))
      throw EMultiCTe(QStringLiteral("Existe(m) Nota(s) com a situação \"") +
                      notas.fieldByName(QStringLiteral("SITUACAO_NOTA")).asString() +
                      QStringLiteral("\". Para o envio do Multi CTe todas as notas deverão estar com a situação "
                                     "\"Autorizada\"."));
  }
  m_log(QStringLiteral("Validação da situação das NFe(s) concluída."), QColor(Qt::darkGreen));
}

// Sends the qualifying notes of a load. Failures inside the try block appear as a progress line
// and are not raised; notes accepted before the failure keep their stored protocols.
void TMultiCTeEnvio::Envia(zorda::data::DataSet& notas, const zorda::data::DataSet& romaneio, bool reenvio) {
  // A call made while another is still running returns at once and silently.
  if (m_emExecucao) return;
  m_emExecucao = true;
  // Clears the flag on every way out, including an exception from the final query, which stands
  // outside the try block. Without it one failure would block all later sendings.
  struct Fim {
    bool& flag;
    ~Fim() { flag = false; }
  } fim{m_emExecucao};

  const QString palavra = reenvio ? QStringLiteral("reenvio") : QStringLiteral("envio");
  // Read outside the try block because the final query needs it even after a failure.
  const double carga = romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
  try {
    m_api.ValidaConfiguracaoAPI(romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    m_log(QStringLiteral("Iniciando o Envio da Carga."), QColor(Qt::black));
    ValidaSituacaoNotas(notas);

    // Copies the states of all notes first: the closing note can only be chosen knowing the whole
    // list, and the copy does not change while notes are sent.
    QList<NotaEnvio> lista;
    for (notas.first(); !notas.eof(); notas.next())
      lista.append({notas.fieldByName(QStringLiteral("SITUACAO")).asString(),
                    notas.fieldByName(QStringLiteral("INTEGRADO")).asInteger()});
    const int fecha = NotaQueFechaCarga(lista, reenvio);

    // Opens a query with one numeric parameter. The caller owns the result and must keep it while
    // DadosCarga points to it.
    auto abre = [&](const QString& statement, const QString& param, double valor) {
      auto q = std::make_unique<zorda::data::Query>(m_database);
      q->sql().setText(statement);
      q->paramByName(param).setAsFloat(valor);
      q->open();
      return q;
    };
    // Sender and carrier depend only on the load, so they are opened once and shared by all its
    // notes.
    auto remetente = abre(sql::kRemetente, QStringLiteral("CODIGO_EMPRESA"),
                          romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    auto transportadora = abre(sql::kTransportadora, QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                               romaneio.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).asFloat());
    int linha = 0;
    // `linha` advances in the loop header so that it also counts skipped notes; otherwise
    // lista.at(linha) and the comparison with `fecha` would drift from the current row.
    for (notas.first(); !notas.eof(); notas.next(), ++linha) {
      if (!SeraEnviada(lista.at(linha), reenvio)) continue;
      const QString numeroDocumento = notas.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
      m_log(QStringLiteral("Preparando o ") + palavra + QStringLiteral(" da NFe: ") + numeroDocumento, QColor(Qt::black));
      const double idNota = notas.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
      auto itens = abre(sql::kItensNotaFiscal, QStringLiteral("ID_NOTA_FISCAL"), idNota);
      auto veiculos = abre(sql::kVeiculo, QStringLiteral("SEQUENCIAL_ROMANEIO"), carga);
      // Filled by position, so the order must match the members of DadosCarga. It holds plain
      // pointers to queries that end with this pass, which is why the request is built and sent
      // within it.
      DadosCarga dados{&notas, &romaneio, itens.get(), veiculos.get(), remetente.get(), transportadora.get(),
                       m_api.dados().codigoFilial, linha == fecha};
      const auto requisicao = MontaCargaIntegracao(dados);
      // The same comparison goes into the request and into this call, so the note that closes the
      // load is also the one that stores its protocol.
      m_carga.EnviaNota(*requisicao, carga, notas.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat(), idNota,
                        numeroDocumento, linha == fecha);
    }
  } catch (const std::exception& e) {
    // EMultiCTe carries its text in message(); for other exceptions what() is read as UTF-8.
    const auto* refusal = dynamic_cast<const EMultiCTe*>(&e);
    m_log(QStringLiteral(" "), QColor(Qt::black));
    m_log(QStringLiteral("Erro no ") + palavra + QStringLiteral(" da Carga. (\n") +
              (refusal ? refusal->message() : QString::fromUtf8(e.what())) + QLatin1Char(')'),
          QColor(Qt::red));
  }

  // At the end, in every case: the situation of the load at the platform.
  zorda::data::Query protocolo(m_database);
  // The aggregate gives exactly one row, with 0 when no record qualifies. NVL on the cancellation
  // state is needed because a null compared with 'C' is not true in SQL, which would drop every
  // record that was never cancelled.
  protocolo.sql().setText(QStringLiteral(
      "SELECT NVL(MAX(PROTOCOLO_INTEGRACAO), 0) FROM ZORDA_VEN.ROMANEIO_MULTICTE "
      "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NVL(SITUACAO_CANCELAMENTO, 'X') <> 'C'"));
  protocolo.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(carga);
  protocolo.open();
  // The column has no alias, so it is read by position. Failures of the poll itself are swallowed
  // there, so they cannot hide the error line written above.
  m_carga.AtualizaSituacaoCarga(carga, qint64(protocolo.field(0).asFloat()));
}

}  // namespace zorda::transport::integrations
