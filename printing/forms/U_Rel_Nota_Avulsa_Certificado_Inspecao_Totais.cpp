// The header-and-totals blocks of the certificate and transit-guide layouts: each block is a position
// table of elements (their values defined once below), one or two sets per block chosen by the
// billing-calculation method. Every column is Col plus the table's; everything prints in condensed
// type except the place-and-date line.

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "printing/layouts/certificate/certificado.h"

#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <vector>

namespace zorda::layouts::certificado {

namespace {

enum class Elemento {
  Notas, Serie, Peso, Quantidade, Graus,
  Embarque, Remetente, Embarcador, Embarcador35,
  Origem,            // the company's origin establishment with the SIF typed
  OrigemDigitada,    // the origin typed on the form, else Origem
  OrigemSemDados,    // Origem, only when the company does not print its own data
  CidadeDocumento, NomeDocumento, NomeDocumento35,  // the manager's row, only with the company's data
  PalavraFirma, FirmaPellaris,
  Consignatario,             // "DIVERSOS" or the first consignee
  ConsignatarioDiversos,     // only in the "DIVERSOS" case
  ConsignatarioNome,         // only in the name case
  SifFixo,                   // only with the company's data
  Transporte,                // "Rodoviário - " + means with the company's data, else the means alone
  TransporteDados,           // only with the company's data
  TransporteOutro,           // only without it
  Destino, DestinoDiversos, DestinoNome,
  HoraLacre, NumeroLacre, Vias,
  Lugar, Dia, Mes, Ano, AnoCurto,
};

struct Posicao {
  Elemento elemento;
  int linha, coluna;
};
using Conjunto = std::vector<Posicao>;

struct Bloco {
  Conjunto outro, metodoC;  // metodoC empty: one set
  const char* chaveSif;     // the plant's SIF number (a layout setting), "" for none
  bool dataDaEmissao;       // the date line prints the invoice's emission date rather than today
};

using E = Elemento;

const Bloco& blocoCertificado() {
  static const Bloco b{
      {{E::Notas, 23, 32}, {E::Serie, 23, 60}, {E::Peso, 23, 76}, {E::Quantidade, 23, 97}, {E::Graus, 23, 113},
       {E::CidadeDocumento, 26, 37}, {E::NomeDocumento, 26, 103}, {E::PalavraFirma, 27, 33},
       {E::ConsignatarioDiversos, 27, 103}, {E::ConsignatarioNome, 26, 95}, {E::SifFixo, 28, 47}, {E::NomeDocumento, 28, 103},
       {E::TransporteDados, 29, 39}, {E::TransporteOutro, 29, 35}, {E::DestinoDiversos, 29, 96}, {E::DestinoNome, 29, 96},
       {E::HoraLacre, 30, 47}, {E::NumeroLacre, 30, 100}, {E::Vias, 31, 87}, {E::Dia, 34, 94}, {E::Mes, 34, 106},
       {E::Ano, 34, 135}},
      {{E::Notas, 23, 24}, {E::Serie, 23, 44}, {E::Peso, 23, 66}, {E::Quantidade, 23, 87}, {E::Graus, 23, 103},
       {E::Embarque, 26, 31}, {E::Remetente, 26, 95}, {E::Embarcador, 28, 97}, {E::CidadeDocumento, 26, 37},
       {E::NomeDocumento, 26, 103}, {E::PalavraFirma, 27, 25}, {E::ConsignatarioDiversos, 27, 89},
       {E::ConsignatarioNome, 27, 99}, {E::SifFixo, 28, 47}, {E::NomeDocumento, 28, 103}, {E::TransporteDados, 29, 39},
       {E::TransporteOutro, 29, 28}, {E::DestinoDiversos, 29, 96}, {E::DestinoNome, 29, 92}, {E::HoraLacre, 30, 38},
       {E::NumeroLacre, 30, 89}, {E::Vias, 31, 79}, {E::Dia, 34, 87}, {E::Mes, 34, 97}, {E::Ano, 34, 122}},
      "sif_certificado_sanitario", false};
  return b;
}

const Bloco& blocoSaventi() {
  static const Bloco b{
      {{E::Notas, 23, 32}, {E::Serie, 23, 60}, {E::Peso, 23, 76}, {E::Quantidade, 23, 97}, {E::Graus, 23, 113},
       {E::CidadeDocumento, 26, 37}, {E::NomeDocumento, 26, 103}, {E::PalavraFirma, 27, 33}, {E::Consignatario, 27, 103},
       {E::SifFixo, 28, 47}, {E::NomeDocumento, 28, 103}, {E::TransporteDados, 29, 39}, {E::TransporteOutro, 28, 35},
       {E::DestinoDiversos, 27, 92}, {E::DestinoNome, 29, 96}, {E::HoraLacre, 30, 47}, {E::NumeroLacre, 30, 100},
       {E::Vias, 31, 87}, {E::Dia, 34, 94}, {E::Mes, 34, 106}, {E::Ano, 34, 135}},
      {{E::Notas, 23, 25}, {E::Serie, 23, 55}, {E::Peso, 23, 71}, {E::Quantidade, 23, 92}, {E::Graus, 23, 107},
       {E::Embarque, 24, 31}, {E::Remetente, 24, 95}, {E::Embarcador, 26, 97}, {E::Origem, 26, 41},
       {E::CidadeDocumento, 26, 37}, {E::NomeDocumento, 26, 103}, {E::PalavraFirma, 25, 28}, {E::Consignatario, 25, 98},
       {E::SifFixo, 28, 47}, {E::NomeDocumento, 28, 103}, {E::TransporteDados, 29, 39}, {E::TransporteOutro, 27, 30},
       {E::DestinoDiversos, 27, 92}, {E::DestinoNome, 27, 92}, {E::HoraLacre, 28, 40}, {E::NumeroLacre, 28, 96},
       {E::Vias, 29, 80}, {E::Lugar, 32, 25}, {E::Dia, 32, 77}, {E::Mes, 32, 95}, {E::Ano, 32, 126}},
      "sif_guia_transito_saventi", false};
  return b;
}

// The other set puts series and weight where the METODO_C set does (its own places fall inside the
// numbers and on the quantity).
const Bloco& blocoSaventiLorquema() {
  static const Bloco b{
      {{E::Notas, 24, 25}, {E::Serie, 24, 55}, {E::Peso, 24, 71}, {E::Quantidade, 24, 92}, {E::Graus, 24, 107},
       {E::CidadeDocumento, 28, 37}, {E::PalavraFirma, 27, 26}, {E::ConsignatarioDiversos, 27, 90},
       {E::ConsignatarioNome, 27, 87}, {E::NomeDocumento35, 28, 103}, {E::Transporte, 29, 26}, {E::Destino, 29, 87},
       {E::HoraLacre, 30, 50}, {E::NumeroLacre, 30, 87}, {E::Vias, 31, 60}, {E::Dia, 34, 75}, {E::Mes, 34, 95},
       {E::Ano, 34, 120}},
      {{E::Notas, 24, 25}, {E::Serie, 24, 55}, {E::Peso, 24, 71}, {E::Quantidade, 24, 92}, {E::Graus, 24, 107},
       {E::Embarque, 26, 26}, {E::Remetente, 26, 87}, {E::Embarcador35, 28, 87}, {E::Origem, 28, 27},
       {E::CidadeDocumento, 28, 37}, {E::PalavraFirma, 27, 26}, {E::ConsignatarioDiversos, 27, 90},
       {E::ConsignatarioNome, 27, 87}, {E::NomeDocumento35, 28, 103}, {E::Transporte, 29, 26}, {E::Destino, 29, 87},
       {E::HoraLacre, 30, 30}, {E::NumeroLacre, 30, 87}, {E::Vias, 31, 56}, {E::Lugar, 34, 23}, {E::Dia, 34, 70},
       {E::Mes, 34, 93}, {E::AnoCurto, 34, 117}},
      "", false};
  return b;
}

// With the company's data the SIF text takes the origin's place and the company name goes to 103, as
// the other blocks place it.
const Bloco& blocoDerquino() {
  static const Bloco b{
      {{E::Notas, 38, 25}, {E::Serie, 38, 83}, {E::Graus, 38, 135}, {E::Embarque, 41, 34}, {E::Remetente, 41, 101},
       {E::Consignatario, 42, 103}, {E::OrigemSemDados, 43, 41}, {E::SifFixo, 43, 41}, {E::NomeDocumento, 43, 103},
       {E::Embarcador, 43, 100}, {E::Transporte, 44, 33}, {E::Destino, 44, 98}, {E::HoraLacre, 45, 48},
       {E::NumeroLacre, 46, 30}, {E::Vias, 47, 99}, {E::Lugar, 51, 68}, {E::Dia, 51, 114}, {E::Mes, 51, 125},
       {E::Ano, 51, 151}},
      {},
      "sif_derquino", false};
  return b;
}

const Bloco& blocoPellaris() {
  static const Bloco b{
      {{E::Notas, 24, 25}, {E::Serie, 24, 55}, {E::Peso, 24, 71}, {E::Quantidade, 24, 89}, {E::Graus, 24, 107},
       {E::Embarque, 27, 28}, {E::Remetente, 27, 88}, {E::Embarcador, 29, 90}, {E::OrigemDigitada, 29, 36},
       {E::CidadeDocumento, 29, 37}, {E::NomeDocumento, 29, 103}, {E::FirmaPellaris, 28, 26}, {E::Consignatario, 28, 90},
       {E::SifFixo, 29, 47}, {E::TransporteDados, 30, 39}, {E::TransporteOutro, 30, 27}, {E::Destino, 30, 87},
       {E::HoraLacre, 31, 38}, {E::NumeroLacre, 31, 89}, {E::Vias, 32, 78}, {E::Lugar, 35, 28}, {E::Dia, 35, 73},
       {E::Mes, 35, 96}, {E::Ano, 35, 121}},
      {},
      "sif_guia_transito_pellaris", true};
  return b;
}

bool dataLine(Elemento e) { return e == E::Lugar || e == E::Dia || e == E::Mes || e == E::Ano || e == E::AnoCurto; }

void imprimeBloco(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, const Bloco& b) {
  data::Query& r = *f.Q_Relatorio;
  auto campo = [&](const char* nome) { return r.fieldByName(QString::fromLatin1(nome)).asString(); };
  const bool dados = f.Q_Verifica_Imprime_Dados->fieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).asFloat() == 1.0;
  const bool metodoC = !b.metodoC.empty() &&
                       framework::RetornaConfig(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");
  const QString sif = *b.chaveSif ? framework::LibrarySettings::layoutSetting(QString::fromLatin1(b.chaveSif)) : QString();
  const QDateTime data = b.dataDaEmissao ? r.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime() : relogioLocal();
  const QString origem = campo("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + f.EdtSif->Text();
  const QString meio = f.edMeioTransporte->Text();
  // The value of an element; a null QString: not printed in this case.
  auto valor = [&](Elemento e) -> QString {
    switch (e) {
      case E::Notas: return campo("NOTAS");
      case E::Serie: return f.edSerie->Text();
      case E::Peso: return rotinas::AlinhaDireita(printing::formatNumber(f.Total_Peso, QStringLiteral(",0.000")), 15);
      case E::Quantidade: return rotinas::AlinhaDireita(printing::formatNumber(f.Total_Quantidade, QStringLiteral(",0.00")), 10);
      case E::Graus: return f.edGrau1->Text() + u' ' + f.edGrau2->Text();
      case E::Embarque: return campo("PONTO_EMBARQUE");
      case E::Remetente: return campo("REMETENTE");
      case E::Embarcador: return campo("EMBARCADOR");
      case E::Embarcador35: return campo("EMBARCADOR").left(35);
      case E::Origem: return origem;
      case E::OrigemDigitada: return f.edtEstabelecimentoOrigem->Text().isEmpty() ? origem : f.edtEstabelecimentoOrigem->Text();
      case E::OrigemSemDados: return dados ? QString() : origem;
      case E::CidadeDocumento: return dados ? f.CidadeDocumento() : QString();
      case E::NomeDocumento: return dados ? f.NomeEmpresaDocumento() : QString();
      case E::NomeDocumento35: return dados ? f.NomeEmpresaDocumento().left(35) : QString();
      case E::PalavraFirma: return QStringLiteral("SAVENTI");
      case E::FirmaPellaris: return QStringLiteral("PELLARIS - S.I.F.: ") + sif;
      case E::Consignatario: return f.ImprimeDiversos ? QStringLiteral("DIVERSOS") : f.Consignatario_Ini;
      case E::ConsignatarioDiversos: return f.ImprimeDiversos ? QStringLiteral("DIVERSOS") : QString();
      case E::ConsignatarioNome: return f.ImprimeDiversos ? QString() : f.Consignatario_Ini;
      case E::SifFixo: return dados ? QStringLiteral("S.I.F. ") + sif : QString();
      case E::Transporte: return dados ? QStringLiteral("Rodoviário - ") + meio : meio;
      case E::TransporteDados: return dados ? QStringLiteral("Rodoviário - ") + meio : QString();
      case E::TransporteOutro: return dados ? QString() : meio;
      case E::Destino: return f.ImprimeDiversos ? QStringLiteral("DIVERSOS") : campo("DESTINO");
      case E::DestinoDiversos: return f.ImprimeDiversos ? QStringLiteral("DIVERSOS") : QString();
      case E::DestinoNome: return f.ImprimeDiversos ? QString() : campo("DESTINO");
      case E::HoraLacre:
        return printing::formatDateTime(QDateTime(QDate(1899, 12, 30), f.AdrockDateTimeEdit3->time()), QStringLiteral("hh:nn:ss"));
      case E::NumeroLacre: return f.edNumeroLacre->Text();
      case E::Vias: return printing::formatNumber(f.edVias->Value(), QStringLiteral("00"));
      case E::Lugar: return rotinas::AlinhaDireita(campo("CIDADE"), 24) + u',';
      case E::Dia: return printing::formatDateTime(data, QStringLiteral("dd"));
      case E::Mes: return framework::MesExtenso(data.date().month());
      case E::Ano: return printing::formatDateTime(data, QStringLiteral("yyyy"));
      case E::AnoCurto: return printing::formatDateTime(data, QStringLiteral("yy"));
    }
    return QString();
  };
  for (const Posicao& p : metodoC ? b.metodoC : b.outro) {
    const QString texto = valor(p.elemento);
    if (texto.isNull())
      continue;
    f.RDprint1->ImpF(p.linha, f.Col + p.coluna, texto, dataLine(p.elemento) ? printing::TTipoFonte::normal : printing::TTipoFonte::comp17);
  }
}

}  // namespace

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() { imprimeBloco(*this, blocoCertificado()); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioDerquino() { imprimeBloco(*this, blocoDerquino()); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoSaventi() { imprimeBloco(*this, blocoSaventi()); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoSaventiLorquema() { imprimeBloco(*this, blocoSaventiLorquema()); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoDerquino() { imprimeBloco(*this, blocoDerquino()); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoPellaris() { imprimeBloco(*this, blocoPellaris()); }

}  // namespace zorda::layouts::certificado
