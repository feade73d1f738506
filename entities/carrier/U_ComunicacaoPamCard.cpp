/*
 * Sends one request to the PamCard web service and wraps its answer. The caller passes a context
 * and a list of field and value pairs; getPamCard turns both into the service's own names through
 * two constant tables, executes the request and copies the answer into a TReturnPamCard that the
 * caller owns. That object then serves the answer by position or as one text. The tables are
 * indexed by the numeric values of TContext and TFields, so enum and table must change together.
 * The first pair of an answer is special: its value has to be the integer result code.
 */
#include "entities/carrier/U_ComunicacaoPamCard.h"

#include "entities/carrier/WS_PamCard.h"
#include "platform/ui/component.h"

namespace zorda::entities {

namespace {

// Indexed by int(TContext), so the order here must follow the enum. The array takes its size from
// its entries, which means the compiler does not notice when a TContext is added without a title.
// An insertion in the middle would make every later context send the name of another operation.
const char* const kContextos[] = {"FindCard",          "FindFavored",          "FindRNTRC", "FindFleet",
                                  "InsertCardFreight", "InsertFreightContract", "CancelTrip", "CloseFreightContract"};

// The keys in the order of TFields.
const char* const kChaves[kTFieldsCount] = {
    "viagem.contratante.documento.numero",
    "viagem.unidade.documento.tipo",
    "viagem.unidade.documento.numero",
    "viagem.cartao.numero",
    "viagem.favorecido.documento.numero",
    "viagem.favorecido.documento.tipo",
    "viagem.favorecido2.documento.numero",
    "viagem.favorecido2.documento.tipo",
    "viagem.obter.cartao",
    "viagem.obter.conta",
    "viagem.favorecido.documento.qtde",
    "viagem.favorecido.documento1.tipo",
    "viagem.favorecido.documento1.numero",
    "viagem.favorecido.documento2.tipo",
    "viagem.favorecido.documento2.numero",
    "viagem.veiculo.qtde",
    "viagem.veiculo1.placa",
    "viagem.veiculo2.placa",
    "viagem.veiculo3.placa",
    "viagem.veiculo4.placa",
    "viagem.cartao.numero",
    "viagem.cartao.numero.controle",
    "viagem.cartao.portador.documento.tipo",
    "viagem.cartao.portador.documento.numero",
    "viagem.cartao.portador.rg",
    "viagem.cartao.portador.uf.rg",
    "viagem.cartao.portador.rg.emissor.id",
    "viagem.cartao.portador.rg.emissao.data",
    "viagem.cartao.portador.rntrc",
    "viagem.cartao.portador.nome",
    "viagem.cartao.portador.data.nascimento",
    "viagem.cartao.portador.nacionalidade.id",
    "viagem.cartao.portador.naturalidade.ibge",
    "viagem.cartao.portador.sexo",
    "viagem.cartao.portador.endereco.logradouro",
    "viagem.cartao.portador.endereco.numero",
    "viagem.cartao.portador.endereco.complemento",
    "viagem.cartao.portador.endereco.bairro",
    "viagem.cartao.portador.endereco.cidade",
    "viagem.cartao.portador.endereco.uf",
    "viagem.cartao.portador.endereco.pais",
    "viagem.cartao.portador.endereco.cep",
    "viagem.cartao.portador.endereco.propriedade.tipo.id",
    "viagem.cartao.portador.endereco.reside.desde",
    "viagem.cartao.portador.telefone.ddd",
    "viagem.cartao.portador.telefone.numero",
    "viagem.cartao.portador.celular.operadora.id",
    "viagem.cartao.portador.celular.ddd",
    "viagem.cartao.portador.celular.numero",
    "viagem.cartao.portador.email",
    "viagem.cartao.empresa.nome",
    "viagem.cartao.empresa.cnpj",
    "viagem.cartao.empresa.rntrc",
    "viagem.favorecido.qtde",
    "viagem.favorecido1.tipo",
    "viagem.favorecido1.nome",
    "viagem.favorecido1.data.nascimento",
    "viagem.favorecido1.endereco.logradouro",
    "viagem.favorecido1.endereco.numero",
    "viagem.favorecido1.endereco.bairro",
    "viagem.favorecido1.endereco.complemento",
    "viagem.favorecido1.endereco.cep",
    "viagem.favorecido1.telefone.ddd",
    "viagem.favorecido1.telefone.numero",
    "viagem.favorecido1.meio.pagamento",
    "viagem.favorecido1.cartao.numero",
    "viagem.favorecido1.empresa.nome",
    "viagem.favorecido1.empresa.cnpj",
    "viagem.favorecido1.empresa.rntrc",
    "viagem.favorecido1.documento1.tipo",
    "viagem.favorecido1.documento.qtde",
    "viagem.favorecido1.documento1.numero",
    "viagem.contrato.numero",
    "viagem.id.cliente",
    "viagem.data.partida",
    "viagem.data.termino",
    "viagem.veiculo1.rntrc",
    "viagem.veiculo2.rntrc",
    "viagem.veiculo3.rntrc",
    "viagem.veiculo4.rntrc",
    "viagem.distancia.km",
    "viagem.carga.tipo",
    "viagem.carga.natureza",
    "viagem.carga.peso",
    "viagem.carga.perfil.id",
    "viagem.documento.qtde",
    "viagem.documento1.tipo",
    "viagem.documento1.numero",
    "viagem.documento1.serie",
    "viagem.documento1.quantidade",
    "viagem.documento1.especie",
    "viagem.documento1.cubagem",
    "viagem.documento1.natureza",
    "viagem.documento1.peso",
    "viagem.documento1.mercadoria.valor",
    "viagem.documento1.pessoafiscal.qtde",
    "viagem.documento1.pessoafiscal1.tipo",
    "viagem.documento1.pessoafiscal1.documento.tipo",
    "viagem.documento1.pessoafiscal1.documento.numero",
    "viagem.documento1.pessoafiscal1.nome",
    "viagem.documento1.pessoafiscal1.endereco.logradouro",
    "viagem.documento1.pessoafiscal1.endereco.numero",
    "viagem.documento1.pessoafiscal1.endereco.complemento",
    "viagem.documento1.pessoafiscal1.endereco.bairro",
    "viagem.documento1.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento1.pessoafiscal1.endereco.cep",
    "viagem.documento2.tipo",
    "viagem.documento2.numero",
    "viagem.documento2.serie",
    "viagem.documento2.quantidade",
    "viagem.documento2.especie",
    "viagem.documento2.cubagem",
    "viagem.documento2.natureza",
    "viagem.documento2.peso",
    "viagem.documento2.mercadoria.valor",
    "viagem.documento2.pessoafiscal.qtde",
    "viagem.documento2.pessoafiscal1.tipo",
    "viagem.documento2.pessoafiscal1.documento.tipo",
    "viagem.documento2.pessoafiscal1.documento.numero",
    "viagem.documento2.pessoafiscal1.nome",
    "viagem.documento2.pessoafiscal1.endereco.logradouro",
    "viagem.documento2.pessoafiscal1.endereco.numero",
    "viagem.documento2.pessoafiscal1.endereco.complemento",
    "viagem.documento2.pessoafiscal1.endereco.bairro",
    "viagem.documento2.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento2.pessoafiscal1.endereco.cep",
    "viagem.documento2.pessoafiscal2.tipo",
    "viagem.documento2.pessoafiscal2.documento.tipo",
    "viagem.documento2.pessoafiscal2.documento.numero",
    "viagem.documento2.pessoafiscal2.nome",
    "viagem.documento2.pessoafiscal2.endereco.logradouro",
    "viagem.documento2.pessoafiscal2.endereco.numero",
    "viagem.documento2.pessoafiscal2.endereco.complemento",
    "viagem.documento2.pessoafiscal2.endereco.bairro",
    "viagem.documento2.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento2.pessoafiscal2.endereco.cep",
    "viagem.documento3.tipo",
    "viagem.documento3.numero",
    "viagem.documento3.serie",
    "viagem.documento3.quantidade",
    "viagem.documento3.especie",
    "viagem.documento3.cubagem",
    "viagem.documento3.natureza",
    "viagem.documento3.peso",
    "viagem.documento3.mercadoria.valor",
    "viagem.documento3.pessoafiscal.qtde",
    "viagem.documento3.pessoafiscal1.tipo",
    "viagem.documento3.pessoafiscal1.documento.tipo",
    "viagem.documento3.pessoafiscal1.documento.numero",
    "viagem.documento3.pessoafiscal1.nome",
    "viagem.documento3.pessoafiscal1.endereco.logradouro",
    "viagem.documento3.pessoafiscal1.endereco.numero",
    "viagem.documento3.pessoafiscal1.endereco.complemento",
    "viagem.documento3.pessoafiscal1.endereco.bairro",
    "viagem.documento3.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento3.pessoafiscal1.endereco.cep",
    "viagem.documento3.pessoafiscal2.tipo",
    "viagem.documento3.pessoafiscal2.documento.tipo",
    "viagem.documento3.pessoafiscal2.documento.numero",
    "viagem.documento3.pessoafiscal2.nome",
    "viagem.documento3.pessoafiscal2.endereco.logradouro",
    "viagem.documento3.pessoafiscal2.endereco.numero",
    "viagem.documento3.pessoafiscal2.endereco.complemento",
    "viagem.documento3.pessoafiscal2.endereco.bairro",
    "viagem.documento3.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento3.pessoafiscal2.endereco.cep",
    "viagem.documento4.tipo",
    "viagem.documento4.numero",
    "viagem.documento4.serie",
    "viagem.documento4.quantidade",
    "viagem.documento4.especie",
    "viagem.documento4.cubagem",
    "viagem.documento4.natureza",
    "viagem.documento4.peso",
    "viagem.documento4.mercadoria.valor",
    "viagem.documento4.pessoafiscal.qtde",
    "viagem.documento4.pessoafiscal1.tipo",
    "viagem.documento4.pessoafiscal1.documento.tipo",
    "viagem.documento4.pessoafiscal1.documento.numero",
    "viagem.documento4.pessoafiscal1.nome",
    "viagem.documento4.pessoafiscal1.endereco.logradouro",
    "viagem.documento4.pessoafiscal1.endereco.numero",
    "viagem.documento4.pessoafiscal1.endereco.complemento",
    "viagem.documento4.pessoafiscal1.endereco.bairro",
    "viagem.documento4.pessoafiscal1.endereco.cidade.ibge",
    "viagem.documento4.pessoafiscal1.endereco.cep",
    "viagem.documento4.pessoafiscal2.tipo",
    "viagem.documento4.pessoafiscal2.documento.tipo",
    "viagem.documento4.pessoafiscal2.documento.numero",
    "viagem.documento4.pessoafiscal2.nome",
    "viagem.documento4.pessoafiscal2.endereco.logradouro",
    "viagem.documento4.pessoafiscal2.endereco.numero",
    "viagem.documento4.pessoafiscal2.endereco.complemento",
    "viagem.documento4.pessoafiscal2.endereco.bairro",
    "viagem.documento4.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento4.pessoafiscal2.endereco.cep",
    "viagem.rota.id",
    "viagem.rota.nome",
    "viagem.origem.cidade.ibge",
    "viagem.origem.cidade.latitude",
    "viagem.origem.cidade.longitude",
    "viagem.origem.cidade.cep",
    "viagem.destino.cidade.ibge",
    "viagem.destino.cidade.latitude",
    "viagem.destino.cidade.longitude",
    "viagem.destino.cidade.cep",
    "viagem.ponto.qtde",
    "viagem.ponto1.pais.nome",
    "viagem.obter.uf",
    "viagem.veiculo.categoria",
    "viagem.pedagio.cartao.numero",
    "viagem.pedagio.idavolta",
    "viagem.pedagio.obter.praca",
    "viagem.pedagio.roteirizar",
    "viagem.pedagio.solucao.id",
    "viagem.posto.qtde",
    "viagem.posto1.documento.numero",
    "viagem.frete.valor.bruto",
    "viagem.frete.item.qtde",
    "viagem.frete.item1.tipo",
    "viagem.frete.item1.tarifa.quantidade",
    "viagem.frete.item1.valor",
    "viagem.parcela.qtde",
    "viagem.parcela1.data",
    "viagem.parcela1.efetivacao.tipo",
    "viagem.parcela1.favorecido.id",
    "viagem.parcela1.numero.cliente",
    "viagem.parcela1.status.id",
    "viagem.parcela1.tipo",
    "viagem.parcela1.valor",
    "viagem.carga.valorunitario",
    "viagem.diferencafrete.credito",
    "viagem.diferencafrete.debito",
    "viagem.diferencafrete.tarifamotorista",
    "viagem.comprovacao.observacao",
    "viagem.frete.item2.tipo",
    "viagem.frete.item2.tarifa.quantidade",
    "viagem.frete.item2.valor",
    "viagem.documento1.pessoafiscal2.tipo",
    "viagem.documento1.pessoafiscal2.documento.tipo",
    "viagem.documento1.pessoafiscal2.documento.numero",
    "viagem.documento1.pessoafiscal2.nome",
    "viagem.documento1.pessoafiscal2.endereco.logradouro",
    "viagem.documento1.pessoafiscal2.endereco.numero",
    "viagem.documento1.pessoafiscal2.endereco.complemento",
    "viagem.documento1.pessoafiscal2.endereco.bairro",
    "viagem.documento1.pessoafiscal2.endereco.cidade.ibge",
    "viagem.documento1.pessoafiscal2.endereco.cep",
    "viagem.parcela1.subtipo",
    "viagem.parcela2.data",
    "viagem.parcela2.efetivacao.tipo",
    "viagem.parcela2.favorecido.id",
    "viagem.parcela2.numero.cliente",
    "viagem.parcela2.status.id",
    "viagem.parcela2.tipo",
    "viagem.parcela2.valor",
    "viagem.parcela2.subtipo",
    "viagem.pedagio.tag.emissor.id",
    "viagem.veiculo.altodesempenho.indicador",
    "viagem.carga.destinacaocomercial.indicador",
    "viagem.retorno.frete.indicador",
    "viagem.retorno.cep",
    "viagem.retorno.distancia.km",
    "viagem.ciot.emissor.cliente.documento.tipo",
    "viagem.ciot.emissor.cliente.documento.numero",
    "viagem.ciot.emissor.cliente.nome",
    "viagem.ciot.emissor.cliente.rntrc",
    "viagem.contratacao.tipo",
    "viagem.pedagio.roteirizar.tipo",
    "viagem.id",
    "viagem.antt.ciot.numero",
    "viagem.antt.cancelamento.motivo",
    "viagem.frete.item%s.tipo",
    "viagem.frete.item%s.valor",
};

}  // namespace

// The index is not checked: context must be a declared TContext with an entry in kContextos.
QString TTComunicacaoPamCard::contextTitle(TContext context) { return QLatin1String(kContextos[int(context)]); }

// Plain lookup with no range check. The two freight item keys at the end of the table come back
// with their "%s" still in them; getPamCard fills in the number. The mapping does not reverse:
// "viagem.cartao.numero", for one, stands at two positions, so a key alone does not identify one
// TFields.
QString TTComunicacaoPamCard::fieldsTitle(TFields field) { return QLatin1String(kChaves[int(field)]); }

// Tells a caller which fields a context takes. getPamCard does not consult this list: it sends
// whatever non-empty pairs it is given, so choosing and filling the fields stays with the caller.
AFields TTComunicacaoPamCard::getFields(TContext context) const {
  // The card query takes the contracting party's document number, the unit's document type and
  // number, and the card number.
  if (context == TContext::cFinCard)
    return {fContratanteDocNum, fUnidadeDocTipo, fUnidadeDocNum, fCartaoNum};
  // An empty list means that no fields are listed here for the context, not that getPamCard
  // refuses it.
  return {};
}

// Builds the request in the order of keys, executes it once and converts the answer. The result is
// never null: the method either returns an object or throws. Nothing is caught here, so an
// exception from the service call reaches the caller as it is.
std::unique_ptr<TReturnPamCard> TTComunicacaoPamCard::getPamCard(TContext context, const ARFields& keys) const {
  requestTO request;
  request.setContext(contextTitle(context));
  // Number of the current freight item, counted from 1 and restarted with each request. It is not
  // sent as a total: "viagem.frete.item.qtde" goes out only if the caller includes that field with
  // a matching value.
  int item = 0;
  // Order matters for the numbered freight items: a type has to come before the value that belongs
  // to it, because only the type moves the number on. Type, value, type, value gives item1.tipo,
  // item1.valor, item2.tipo, item2.valor.
  for (const RFields& k : keys) {
    // A field without a value is left out of the request instead of being sent blank. "0" is not
    // empty and is sent. The test comes before the item count, so a freight item type left empty
    // opens no new item.
    if (k.value.isEmpty())
      continue;
    auto f = std::make_unique<fieldTO>();
    // Must run before the key is built, so that the type itself already carries the new number:
    // the first type turns item from 0 to 1 and becomes "viagem.frete.item1.tipo".
    if (k.field == fFreteItemTipo)
      ++item;
    // Only these two fields have a "%s" to fill. The replacement works on the temporary string
    // returned by fieldsTitle, so the table stays untouched for the next item. The table also has
    // fixed keys for items 1 and 2; using them together with the numbered pair in one request
    // would produce the same key twice.
    if (k.field == fFreteItemTipo || k.field == fFreteItemValor)
      f->setKey(fieldsTitle(k.field).replace(QStringLiteral("%s"), QString::number(item)));
    else
      f->setKey(fieldsTitle(k.field));
    f->setValue(k.value);
    // The request takes ownership and f is null afterwards, so key and value have to be set before
    // this line.
    request.addField(std::move(f));
  }
  // From here on the operation may have taken effect at the service. An exception thrown further
  // down concerns reading the answer and does not show that nothing was done, which matters before
  // repeating an insertion or a cancellation.
  const responseTO answer = GetWSTransacional(false, QString(), nullptr)->execute(request);

  auto out = std::make_unique<TReturnPamCard>();
  TArrayReturn pares;
  // Pairs keep the order of the answer and repeated keys are kept too; both the result code below
  // and TReturnPamCard::valor depend on position.
  for (const fieldTO& f : answer) pares << TRecResposta{f.key(), f.value()};
  // An answer without fields is no error here: the result code is not set, and the object is
  // returned with an empty list.
  if (!pares.isEmpty()) {
    bool ok = false;
    // The code is taken by position, whatever the key of the first pair is. Surrounding blanks are
    // tolerated, so " 0 " reads as 0, while an empty text, "1.5" or a number too large for int
    // clears ok and leads to the exception.
    const int codigo = pares.first().valor.trimmed().toInt(&ok);
    if (!ok)
      throw ui::Error(QStringLiteral("A PamCard respondeu com o código de resultado \"%1\", que não é um número inteiro.")
                          .arg(pares.first().valor));
    out->setCodigoResultado(codigo);
  }
  // The complete list is stored, result code pair included, so position 1 of valor is that code's
  // text.
  out->setReturn(pares);
  return out;
}

// Positions count from 1: with three pairs, valor(3) reads index 2. Zero, negative numbers and
// positions past the end give an empty string instead of failing, so by its text a missing pair
// looks the same as one with an empty value.
QString TReturnPamCard::valor(int posicao) const {
  return posicao >= 1 && posicao <= return_.size() ? return_.at(posicao - 1).valor : QString();
}

// One line per pair, as key, " - " and value. The carriage return goes in front of each line, so a
// non-empty text begins with one and does not end with one; an empty list gives an empty string.
QString TReturnPamCard::toString() const {
  QString s;
  for (const TRecResposta& r : return_) s += QChar(13) + r.codigo + QStringLiteral(" - ") + r.valor;
  return s;
}

// Returns the key under which the answer carries the card's status description, not the
// description itself; the caller has to look for the pair with that codigo. Contexts other than
// cFinCard give an empty string.
QString TReturnPamCard::status(TContext context) {
  return context == TContext::cFinCard ? QStringLiteral("viagem.cartao.status.descricao") : QString();
}

// Exchanges commas and points, turning "1.234,56" into "1,234.56". It works in both directions and
// does not detect the format: "1234.5" becomes "1234,5", and a second call restores the original
// text.
QString TReturnPamCard::TrocaVirgPPto(const QString& Valor) {
  QString s = Valor;
  // Each character is examined once. Two whole-string replacements in a row would not do, since
  // the second would also convert the characters produced by the first.
  for (QChar& c : s) {
    if (c == QLatin1Char(','))
      c = QLatin1Char('.');
    else if (c == QLatin1Char('.'))
      c = QLatin1Char(',');
  }
  return s;
}

}  // namespace zorda::entities
