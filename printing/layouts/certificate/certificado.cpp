#include "printing/layouts/certificate/certificado.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

namespace zorda::layouts::certificado {

std::function<QDateTime()> relogioLocal = [] { return QDateTime::currentDateTime(); };

QString sqlComestivel(const QString& marca) {
  // Keyed by the certified invoice itself: its number alone may be another company's or series'.
  return QStringLiteral("SELECT ") + (marca.isEmpty() ? QString() : marca + u' ') +
         QStringLiteral("DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL \n"
                        "  FROM ZORDA_MAT.NOTA_SAIDA NOTA \n"
                        "     , ZORDA_MAT.ITEM_NOTA_SERVICO ITEM \n"
                        "     , ZORDA_VEN.PRODUTO PROD\n"
                        " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
                        "   AND ITEM.CODIGO_PRODUTO        = PROD.CODIGO_PRODUTO \n"
                        "   AND NOTA.NOTA_SAIDA            = :NOTA_SAIDA\n"
                        "   AND NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
}

namespace {

using printing::TTipoFonte;
constexpr int kLargura = 120;  // memo slices and filler lines
constexpr int kFatias = 8;     // at most eight observation lines
constexpr int kColuna = 8;

// Trimmed of blanks and control characters at both ends.
QString apara(const QString& t) {
  int i = 0, j = int(t.size());
  while (i < j && t.at(i) <= u' ')
    ++i;
  while (j > i && t.at(j - 1) <= u' ')
    --j;
  return t.mid(i, j - i);
}

class Impressao {
 public:
  Impressao(const LayoutCertificado& l, TF_Rel_Nota_Avulsa_Certificado_Inspecao& f) : l_(l), f_(f), rd_(*f.RDprint1) {}

  void executa() {
    const VarianteCertificado& v = variante();
    s_ = v.primeiraLinha;
    n_ = v.linhasPorPagina;
    data::Query& q = *f_.Q_Relatorio;
    q.first();
    consignatario_ = q.fieldByName(QStringLiteral("CONSIGNATARIO")).asString();
    embarcador_ = q.fieldByName(QStringLiteral("EMBARCADOR")).asString();
    linha_ = s_;
    obs_ = observacao();
    const int k = obs_.isEmpty() ? 0 : std::min<int>(int((obs_.size() + kLargura - 1) / kLargura), kFatias);
    int c = s_ + n_ - 1 - k;
    int itens = 0;
    for (; !q.eof();) {
      ++itens;
      if (linha_ == s_ + n_)
        fechaPagina(v);
      imp(linha_, kColuna, q.fieldByName(QStringLiteral("DESCRICAO")).asString());
      const double peso = q.fieldByName(QStringLiteral("PESO")).asFloat();
      const double quantidade = q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
      imp(linha_, v.colunaPeso, rotinas::AlinhaDireita(printing::formatNumber(peso, QStringLiteral(",0.000")), 15));
      imp(linha_, v.colunaQuantidade, rotinas::AlinhaDireita(printing::formatNumber(quantidade, QStringLiteral(",0.00")), 10));
      imp(linha_, v.colunaNatureza, q.fieldByName(QStringLiteral("NATUREZA_VOLUME")).asString());
      totalPeso_ += peso;
      totalQuantidade_ += quantidade;
      q.next();
      ++linha_;
      f_.VerificaDiversos();
      if (!obs_.isEmpty() && itens == n_ - k)
        for (int i = 0; i < k; ++i) {
          fatia();
          ++linha_;
        }
    }
    // The last page: the observation again unless it closed the first page's area exactly.
    if (itens != n_ - k)
      obs_ = observacao();
    do {
      if (linha_ == s_ + n_ && !obs_.isEmpty()) {
        fechaPagina(v);
        c = s_ + n_ - 1 - k;
      }
      if (linha_ <= c) {
        imp(linha_, kColuna, rotinas::ReplicaCaractere(u'x', kLargura));
        ++linha_;
      }
      if (linha_ > c && linha_ < s_ + n_) {
        fatia();
        ++linha_;
      }
    } while (!(obs_.isEmpty() && linha_ >= s_ + n_));
    bloco(v.bloco);
  }

 private:
  const VarianteCertificado& variante() {
    auto q = framework::novaQuery(sqlComestivel(l_.marca));
    q->paramByName(QStringLiteral("NOTA_SAIDA")).setValue(f_.NotaSaida());
    q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(f_.SequencialNotaSaida());
    q->open();
    if (q->eof()) {
      ui::MessageDlg(QStringLiteral("Não há produtos para imprimir!"), ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
      ui::Abort();
    }
    return q->fieldByName(QStringLiteral("COMESTIVEL")).asFloat() == 1.0 ? l_.comestivel : l_.naoComestivel;
  }

  // The memo's text, trimmed; past eight slices it is dropped, as the family drops text past its
  // last slice.
  // The memo's lines joined by line breaks (each counts two characters and prints as two blanks).
  QString observacao() const { return apara(f_.Memo1->Lines().join(QStringLiteral("\r\n"))).left(kLargura * kFatias); }

  void imp(int linha, int coluna, const QString& texto) { rd_.ImpF(linha, coluna, texto, TTipoFonte::comp17); }

  void fatia() {
    const QString pedaco = TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(obs_.left(kLargura).trimmed());
    obs_ = obs_.mid(kLargura);
    if (!pedaco.isEmpty())
      imp(linha_, kColuna, pedaco);
  }

  void fechaPagina(const VarianteCertificado& v) {
    bloco(v.bloco);
    rd_.Novapagina();
    linha_ = s_;
    totalPeso_ = totalQuantidade_ = 0;
  }

  void bloco(const BlocoCertificado& b) {
    data::Query& q = *f_.Q_Relatorio;
    auto campo = [&](const char* nome) { return q.fieldByName(QString::fromLatin1(nome)).asString(); };
    imp(b.linhaNotas, b.notas, campo("NOTAS"));
    imp(b.linhaNotas, b.serie, f_.edSerie->Text());
    imp(b.linhaNotas, b.peso, rotinas::AlinhaDireita(printing::formatNumber(totalPeso_, QStringLiteral(",0.000")), 15));
    imp(b.linhaNotas, b.quantidade,
        rotinas::AlinhaDireita(printing::formatNumber(totalQuantidade_, QStringLiteral(",0.00")), 10));
    if (f_.edGrau1->Text() != QLatin1String("0"))
      imp(b.linhaNotas, b.graus, f_.edGrau1->Text() + u' ' + f_.edGrau2->Text());
    imp(b.linhaEmbarque, b.embarque, campo("PONTO_EMBARQUE"));
    imp(b.linhaEmbarque, b.remetente, campo("REMETENTE"));
    imp(b.linhaFixo, b.fixo, l_.textoFixo);
    imp(b.linhaFixo, b.consignatario, consignatario_);
    imp(b.linhaSif, b.sif,
        QStringLiteral("SIF - ") + (f_.EdtSif->Text().trimmed().isEmpty() ? campo("SIF") : f_.EdtSif->Text()));
    imp(b.linhaSif, b.embarcador, embarcador_);
    imp(b.linhaTransporte, b.transporte,
        f_.edMeioTransporte->Text().isEmpty() ? QStringLiteral("ROD: ") + f_.edPlaca->Text() : f_.edMeioTransporte->Text());
    imp(b.linhaTransporte, b.destino, campo("DESTINO"));
    const QTime lacre = f_.AdrockDateTimeEdit3->time();
    if (lacre != QTime(0, 0))
      imp(b.linhaLacre, b.horaLacre, printing::formatDateTime(QDateTime(QDate(1899, 12, 30), lacre), QStringLiteral("hh:nn:ss")));
    else if (!l_.lacreZero.isEmpty())
      imp(b.linhaLacre, b.horaLacre, l_.lacreZero);
    imp(b.linhaLacre, b.numeroLacre, f_.edNumeroLacre->Text());
    imp(b.linhaVias, b.vias, printing::formatNumber(f_.edVias->Value(), QStringLiteral("00")));
    const QDateTime agora = relogioLocal();
    imp(b.linhaData, b.lugar, rotinas::AlinhaDireita(campo("PONTO_EMBARQUE"), 30));
    imp(b.linhaData, b.dia, printing::formatDateTime(agora, QStringLiteral("dd")));
    imp(b.linhaData, b.mes, rotinas::NomeMes(agora.date().month()));
    imp(b.linhaData, b.ano, printing::formatDateTime(agora, l_.mascaraAno));
  }

  const LayoutCertificado& l_;
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f_;
  printing::TRDprint& rd_;
  int s_ = 0, n_ = 0, linha_ = 0;
  QString obs_, consignatario_, embarcador_;
  double totalPeso_ = 0, totalQuantidade_ = 0;
};

}  // namespace

void executa(const LayoutCertificado& layout, ui::TComponent** formulario) {
  auto& f = dynamic_cast<TF_Rel_Nota_Avulsa_Certificado_Inspecao&>(**formulario);
  Impressao(layout, f).executa();
}

}  // namespace zorda::layouts::certificado
