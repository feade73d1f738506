/*
 * A caller picks a TContext, puts its data into an ARFields list of field and text pairs, and
 * hands both to getPamCard, which gives back an answer object that the caller owns. Enumerators
 * travel through the program in place of the provider's key texts, and fieldsTitle turns one into
 * the other. The answer keeps its pairs in order, because valor finds them by position and not by
 * key. getFields lists the fields of an operation without values; the values are added by whoever
 * builds the request.
 */
#pragma once
// The road-freight card provider's requests: the operations (TContext), the keys of the pairs a
// request may carry (TFields), the builder that sends one request (getPamCard) and the answer
// (TReturnPamCard). The builder keeps no state between calls and writes nothing to the database.

#include "entities/zorda_entities_export.h"

#include <QList>
#include <QString>
#include <memory>

namespace zorda::entities {

// A scoped enum, so an operation does not turn into a number by accident. contextTitle, getFields,
// getPamCard and TReturnPamCard::status all take it, so a new operation has to be considered in
// each of them.
enum class TContext {
  cFinCard,
  cFindFavored,
  cFindRNTRC,
  cFindFleet,
  cInsertCardFreight,
  cInsertFreightContract,
  cCancelTrip,
  cCloseFreightContract,
};

// Ordinal by ordinal the key of TTComunicacaoPamCard::fieldsTitle. fCartaoNum and fCartaoNumero
// send the same key; fFreteItemTipo and fFreteItemValor are templates numbered per freight item.
enum TFields : int {
  // No enumerator has an explicit value, so each ordinal is its place in the list. An entry added
  // in the middle moves all the later ones: one placed before fUnidadeDocTipo would make
  // fUnidadeDocNum 3 instead of 2, out of step with the key table. Add new entries at the end.
  fContratanteDocNum,  // 0
  fUnidadeDocTipo,  // 1
  fUnidadeDocNum,  // 2
  fCartaoNum,  // 3
  fFavorecidoDocNum,  // 4
  fFavorecidoDocTipo,  // 5
  fFavorecido2DocNum,  // 6
  fFavorecido2DocTipo,  // 7
  fObterCartao,  // 8
  fObterConta,  // 9
  fFavorecidoDocQtde,  // 10
  fFavorecidoDoc1Tipo,  // 11
  fFavorecidoDoc1Num,  // 12
  fFavorecidoDoc2Tipo,  // 13
  fFavorecidoDoc2Num,  // 14
  fVeiculoQtde,  // 15
  fVeiculo1Placa,  // 16
  fVeiculo2Placa,  // 17
  fVeiculo3Placa,  // 18
  fVeiculo4Placa,  // 19
  fCartaoNumero,  // 20
  fCartaoNumerocontrole,  // 21
  fCartaoPortadorDocTipo,  // 22
  fCartaoPortadorDocNum,  // 23
  fCartaoPortadorRg,  // 24
  fCartaoPortadorUfrg,  // 25
  fCartaoPortadorRgEmissorId,  // 26
  fCartaoPortadorRgEmissaoData,  // 27
  fCartaoPortadorRntrc,  // 28
  fCartaoPortadorNome,  // 29
  fCartaoPortadorDataNasc,  // 30
  fCartaoPortadorNacionalidadeId,  // 31
  fCartaoPortadorNaturalidadeIbge,  // 32
  fCartaoPortadorSexo,  // 33
  fCartaoPortadorEndLogradouro,  // 34
  fCartaoPortadorEndNum,  // 35
  fCartaoPortadorEndCocomplemento,  // 36
  fCartaoPortadorEndBairro,  // 37
  fCartaoPortadorEndCidade,  // 38
  fCartaoPortadorEndUf,  // 39
  // In this group the count (70) stands between the type (69) and the number (71), while in the
  // earlier favored group the count (10) comes before both documents.
  fCartaoPortadorEndPais,  // 40
  fCartaoPortadorEndCep,  // 41
  fCartaoPortadorEndPropTipoId,  // 42
  fCartaoPortadorEndResideDesde,  // 43
  fCartaoPortadorTelFoneDdd,  // 44
  fCartaoPortadorTelFoneNum,  // 45
  fCartaoPortadorCelOperadoraId,  // 46
  fCartaoPortadorCelDdd,  // 47
  fCartaoPortadorCelNumero,  // 48
  fCartaoPortadorEmail,  // 49
  fCartaoEmpresaNome,  // 50
  fCartaoEmpresaCnpj,  // 51
  fCartaoEmpresaRntrc,  // 52
  fFavorecidoQtde,  // 53
  fFavorecido1Tipo,  // 54
  fFavorecido1Nome,  // 55
  fFavorecido1DataNasc,  // 56
  fFavorecido1EndLogradouro,  // 57
  fFavorecido1EndNum,  // 58
  fFavorecido1EndBairro,  // 59
  fFavorecido1EndComplemento,  // 60
  fFavorecido1EndCep,  // 61
  fFavorecido1TelDdd,  // 62
  fFavorecido1TelNum,  // 63
  fFavorecido1MeioPagamento,  // 64
  fFavorecido1CartaoNum,  // 65
  fFavorecido1EmpresaNome,  // 66
  fFavorecido1EmpresaCnpj,  // 67
  fFavorecido1EmpresaRntrc,  // 68
  fFavorecido1Doc1Tipo,  // 69
  fFavorecido1DocQtde,  // 70
  fFavorecido1Doc1Num,  // 71
  fContratoNum,  // 72
  fIdCliente,  // 73
  fDataPartida,  // 74
  fDataTermino,  // 75
  fVeiculo1Rntrc,  // 76
  fVeiculo2Rntrc,  // 77
  fVeiculo3Rntrc,  // 78
  fVeiculo4Rntrc,  // 79
  fDistanciaKm,  // 80
  fCargaTipo,  // 81
  fCargaNatureza,  // 82
  fCargaPeso,  // 83
  // The one enumerator that begins with a capital F. C++ is case sensitive, so fCargaPerfil would
  // not compile.
  FCargaPerfil,  // 84
  fDocQtde,  // 85
  // Documents 2, 3 and 4 take 30 ordinals each and start at 106, 136 and 166. Document 1 has only
  // 20 here (86 to 105), so adding 30 to one of its ordinals does not reach document 2: 86 + 30 is
  // 116, fDoc2Pessoafiscal1Tipo, and not fDoc2Tipo.
  fDoc1Tipo,  // 86
  fDoc1Num,  // 87
  fDoc1Serie,  // 88
  fDoc1Quantidade,  // 89
  fDoc1Especie,  // 90
  fDoc1Cubagem,  // 91
  fDoc1Natureza,  // 92
  fDoc1Peso,  // 93
  fDoc1MercadoriaValor,  // 94
  fDoc1PessoafiscalQtde,  // 95
  fDoc1Pessoafiscal1Tipo,  // 96
  fDoc1Pessoafiscal1DocTipo,  // 97
  fDoc1Pessoafiscal1DocNum,  // 98
  fDoc1Pessoafiscal1Nome,  // 99
  fDoc1Pessoafiscal1EndLogradouro,  // 100
  fDoc1Pessoafiscal1EndNum,  // 101
  fDoc1Pessoafiscal1EndComplemento,  // 102
  fDoc1Pessoafiscal1EndBairro,  // 103
  fDoc1Pessoafiscal1EndCidadeIbge,  // 104
  fDoc1Pessoafiscal1EndCep,  // 105
  fDoc2Tipo,  // 106
  fDoc2Num,  // 107
  fDoc2Serie,  // 108
  fDoc2Quantidade,  // 109
  fDoc2Especie,  // 110
  fDoc2Cubagem,  // 111
  fDoc2Natureza,  // 112
  fDoc2Peso,  // 113
  fDoc2MercadoriaValor,  // 114
  fDoc2PessoafiscalQtde,  // 115
  fDoc2Pessoafiscal1Tipo,  // 116
  fDoc2Pessoafiscal1DocTipo,  // 117
  fDoc2Pessoafiscal1DocNum,  // 118
  fDoc2Pessoafiscal1Nome,  // 119
  fDoc2Pessoafiscal1EndLogradouro,  // 120
  fDoc2Pessoafiscal1EndNum,  // 121
  fDoc2Pessoafiscal1EndComplemento,  // 122
  fDoc2Pessoafiscal1EndBairro,  // 123
  fDoc2Pessoafiscal1EndCidadeIbge,  // 124
  fDoc2Pessoafiscal1EndCep,  // 125
  fDoc2Pessoafiscal2Tipo,  // 126
  fDoc2Pessoafiscal2DocTipo,  // 127
  fDoc2Pessoafiscal2DocNum,  // 128
  fDoc2Pessoafiscal2Nome,  // 129
  fDoc2Pessoafiscal2EndLogradouro,  // 130
  fDoc2Pessoafiscal2EndNum,  // 131
  fDoc2Pessoafiscal2EndComplemento,  // 132
  fDoc2Pessoafiscal2EndBairro,  // 133
  fDoc2Pessoafiscal2EndCidadeIbge,  // 134
  fDoc2Pessoafiscal2EndCep,  // 135
  fDoc3Tipo,  // 136
  fDoc3Num,  // 137
  fDoc3Serie,  // 138
  fDoc3Quantidade,  // 139
  fDoc3Especie,  // 140
  fDoc3Cubagem,  // 141
  fDoc3Natureza,  // 142
  fDoc3Peso,  // 143
  fDoc3MercadoriaValor,  // 144
  fDoc3PessoafiscalQtde,  // 145
  fDoc3Pessoafiscal1Tipo,  // 146
  fDoc3Pessoafiscal1DocTipo,  // 147
  fDoc3Pessoafiscal1DocNum,  // 148
  fDoc3Pessoafiscal1Nome,  // 149
  fDoc3Pessoafiscal1EndLogradouro,  // 150
  fDoc3Pessoafiscal1EndNum,  // 151
  fDoc3Pessoafiscal1EndComplemento,  // 152
  fDoc3Pessoafiscal1EndBairro,  // 153
  fDoc3Pessoafiscal1EndCidadeIbge,  // 154
  fDoc3Pessoafiscal1EndCep,  // 155
  fDoc3Pessoafiscal2Tipo,  // 156
  fDoc3Pessoafiscal2DocTipo,  // 157
  fDoc3Pessoafiscal2DocNum,  // 158
  fDoc3Pessoafiscal2Nome,  // 159
  fDoc3Pessoafiscal2EndLogradouro,  // 160
  fDoc3Pessoafiscal2EndNum,  // 161
  fDoc3Pessoafiscal2EndComplemento,  // 162
  fDoc3Pessoafiscal2EndBairro,  // 163
  fDoc3Pessoafiscal2EndCidadeIbge,  // 164
  fDoc3Pessoafiscal2EndCep,  // 165
  fDoc4Tipo,  // 166
  fDoc4Num,  // 167
  fDoc4Serie,  // 168
  fDoc4Quantidade,  // 169
  fDoc4Especie,  // 170
  fDoc4Cubagem,  // 171
  fDoc4Natureza,  // 172
  fDoc4Peso,  // 173
  fDoc4MercadoriaValor,  // 174
  fDoc4PessoafiscalQtde,  // 175
  fDoc4Pessoafiscal1Tipo,  // 176
  fDoc4Pessoafiscal1DocTipo,  // 177
  fDoc4Pessoafiscal1DocNum,  // 178
  fDoc4Pessoafiscal1Nome,  // 179
  fDoc4Pessoafiscal1EndLogradouro,  // 180
  fDoc4Pessoafiscal1EndNum,  // 181
  fDoc4Pessoafiscal1EndComplemento,  // 182
  fDoc4Pessoafiscal1EndBairro,  // 183
  fDoc4Pessoafiscal1EndCidadeIbge,  // 184
  fDoc4Pessoafiscal1EndCep,  // 185
  fDoc4Pessoafiscal2Tipo,  // 186
  fDoc4Pessoafiscal2DocTipo,  // 187
  fDoc4Pessoafiscal2DocNum,  // 188
  fDoc4Pessoafiscal2Nome,  // 189
  fDoc4Pessoafiscal2EndLogradouro,  // 190
  fDoc4Pessoafiscal2EndNum,  // 191
  fDoc4Pessoafiscal2EndComplemento,  // 192
  fDoc4Pessoafiscal2EndBairro,  // 193
  fDoc4Pessoafiscal2EndCidadeIbge,  // 194
  fDoc4Pessoafiscal2EndCep,  // 195
  fRotaId,  // 196
  fRotaNome,  // 197
  fOrigemCidadeIbge,  // 198
  fOrigemCidadeLatitude,  // 199
  fOrigemCidadeLongitude,  // 200
  fOrigemCidadeCep,  // 201
  fDestinoCidadeIbge,  // 202
  fDestinoCidadeLatitude,  // 203
  fDestinoCidadeLongitude,  // 204
  fDestinoCidadeCep,  // 205
  fPontoQtde,  // 206
  fPonto1PaisNome,  // 207
  fObterUf,  // 208
  fVeiculoCategoria,  // 209
  fPedagioCartaoNum,  // 210
  fPedagioIdavolta,  // 211
  fPedagioObterPraca,  // 212
  fPedagioRoteirizar,  // 213
  fPedagioSolucaoId,  // 214
  fPostoQtde,  // 215
  fPosto1DocNum,  // 216
  fFreteValorBruto,  // 217
  fFreteItemQtde,  // 218
  fFreteItem1Tipo,  // 219
  fFreteItem1TarifaQuantidade,  // 220
  fFreteItem1Valor,  // 221
  fParcelaQtde,  // 222
  // Spelled fFarcela although the count before it is fParcelaQtde, so search for both spellings.
  // Ordinals 223 to 229 hold the first instalment; its subtype stands apart at 248.
  fFarcela1Data,  // 223
  fFarcela1EfetivacaoTipo,  // 224
  fFarcela1FavorecidoId,  // 225
  fFarcela1NumCliente,  // 226
  fFarcela1StatusId,  // 227
  fFarcela1Tipo,  // 228
  fFarcela1Valor,  // 229
  fCargaValorunitario,  // 230
  fDiferencafreteCredito,  // 231
  fDiferencafreteDebito,  // 232
  fDiferencafreteTarifamotorista,  // 233
  fComprovacaoObservacao,  // 234
  // The second freight item lies 16 ordinals after the first (219 to 235, 221 to 237), so the
  // items do not follow one another.
  fFreteItem2Tipo,  // 235
  fFreteItem2TarifaQuantidade,  // 236
  fFreteItem2Valor,  // 237
  // The second person of document 1, ordinals 238 to 247. For documents 2 to 4 the second person
  // directly follows the first.
  fDoc1Pessoafiscal2Tipo,  // 238
  fDoc1Pessoafiscal2DocTipo,  // 239
  fDoc1Pessoafiscal2DocNum,  // 240
  fDoc1Pessoafiscal2Nome,  // 241
  fDoc1Pessoafiscal2EndLogradouro,  // 242
  fDoc1Pessoafiscal2EndNum,  // 243
  fDoc1Pessoafiscal2EndComplemento,  // 244
  fDoc1Pessoafiscal2EndBairro,  // 245
  fDoc1Pessoafiscal2EndCidadeIbge,  // 246
  fDoc1Pessoafiscal2EndCep,  // 247
  fFarcela1SubTipo,  // 248
  // The second instalment is unbroken from 249 to 256, subtype included. Its date lies 26 ordinals
  // after that of the first, but its subtype only 8 after 248, so no single offset leads from one
  // instalment to the other.
  fFarcela2Data,  // 249
  fFarcela2EfetivacaoTipo,  // 250
  fFarcela2FavorecidoId,  // 251
  fFarcela2NumCliente,  // 252
  fFarcela2StatusId,  // 253
  fFarcela2Tipo,  // 254
  fFarcela2Valor,  // 255
  fFarcela2SubTipo,  // 256
  fPedagioTagEmissorId,  // 257
  fVeiculoAltodesempenhoIndicador,  // 258
  fCargaDestinacaocomercialIndicador,  // 259
  fRetornoFreteIndicador,  // 260
  fRetornoCep,  // 261
  fRetornoDistanciaKm,  // 262
  fCiotEmissorClienteDocTipo,  // 263
  fCiotEmissorClienteDocNum,  // 264
  fCiotEmissorClienteNome,  // 265
  fCiotEmissorClienteRntrc,  // 266
  fContratacaoTipo,  // 267
  fPedagioRoteirizarTipo,  // 268
  fId,  // 269
  fAnttCiotNum,  // 270
  fAnttCancelamentoMotivo,  // 271
  // One enumerator serves every item here, unlike fFreteItem1Tipo (219) and fFreteItem2Tipo (235),
  // which are fixed to their item. ARFields is a list, so the same enumerator can occur in it more
  // than once and keeps its order.
  fFreteItemTipo,  // 272
  fFreteItemValor,  // 273
};
// The last ordinal, 273, plus one. The compiler does not derive it, so raise it by hand with each
// enumerator added.
inline constexpr int kTFieldsCount = 274;

// One pair of a request. The value is text, so numbers and dates have to be formatted before they
// are put here.
struct RFields {
  TFields field;
  QString value;
};
using ARFields = QList<RFields>;
using AFields = QList<TFields>;

// One pair of the answer. Here the key is the text as received and not a TFields, so an answer can
// hold keys that the enum does not know.
struct TRecResposta {
  QString codigo;
  QString valor;
};
using TArrayReturn = QList<TRecResposta>;

// A plain holder for one answer: the two codes are kept apart from the list of pairs, and setting
// one does not touch the others.
class ZORDA_ENTITIES_EXPORT TReturnPamCard {
 public:
  // Reads 0 until it is set, so a 0 alone does not tell a result of zero from an object that was
  // never filled.
  int codigoResultado() const { return codigoResultado_; }
  void setCodigoResultado(int v) { codigoResultado_ = v; }
  int codigoStatus() const { return codigoStatus_; }
  void setCodigoStatus(int v) { codigoStatus_ = v; }
  // Returns a reference into this object. getPamCard hands the object out in a unique_ptr, so copy
  // the list if it must outlive that pointer.
  const TArrayReturn& Return() const { return return_; }
  void setReturn(const TArrayReturn& r) { return_ = r; }
  // The value of the pair at a position counted from 1; a shorter answer reads as an empty text.
  QString valor(int posicao) const;
  // For each pair a carriage return, its key, " - " and its value.
  QString toString() const;
  // The key under which an operation's answer carries its status description.
  static QString status(TContext context);
  // Every "," turned into "." and every "." into ",".
  static QString TrocaVirgPPto(const QString& Valor);

 private:
  int codigoResultado_ = 0;
  int codigoStatus_ = 0;
  // The order is part of the data: valor counts from 1, so position 1 is index 0 of this list.
  TArrayReturn return_;
};

// Has no fields and its methods are static or const, so one instance can serve any number of
// requests, and the two title functions need no instance.
class ZORDA_ENTITIES_EXPORT TTComunicacaoPamCard {
 public:
  static QString contextTitle(TContext context);
  static QString fieldsTitle(TFields field);
  // Returns the list by value, so the caller may change its copy without affecting later calls.
  AFields getFields(TContext context) const;
  // Builds the request (entries with an empty value are not sent), calls the provider and returns
  // its answer. Throws on a transport failure, an error status, a fault, or a result code that is
  // not a whole number; nothing is returned then.
  std::unique_ptr<TReturnPamCard> getPamCard(TContext context, const ARFields& keys) const;
};

}  // namespace zorda::entities
