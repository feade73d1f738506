#include "printing/layouts/certificate/certificado.h"
#include "platform/data/currency.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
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
constexpr int kFatias = 8;     // at most eight observation lines of the bottom band
constexpr int kColuna = 8;     // the item description of the bottom-band variants written with columns

// Trimmed of blanks and control characters at both ends.
QString apara(const QString& t) {
  int i = 0, j = int(t.size());
  while (i < j && t.at(i) <= u' ')
    ++i;
  while (j > i && t.at(j - 1) <= u' ')
    --j;
  return t.mid(i, j - i);
}

QString formataHora(const QTime& t) {
  return printing::formatDateTime(QDateTime(QDate(1899, 12, 30), t), QStringLiteral("hh:nn:ss"));
}

class Impressao {
 public:
  Impressao(const LayoutCertificado& l, TF_Rel_Nota_Avulsa_Certificado_Inspecao& f)
      : l_(l), f_(f), rd_(*f.RDprint1), q_(*f.Q_Relatorio) {}

  void executa() {
    v_ = &variante();
    s_ = v_->primeiraLinha;
    n_ = v_->linhasPorPagina;
    if (l_.linhasProprias) {
      rd_.TamanhoQteLinhas = l_.linhasProprias;
      rd_.TamanhoQteColunas = l_.colunasProprias;
      rd_.FonteTamanhoPadrao = printing::TSize::S10cpp;
      rd_.aplicaGeometriaNaPagina();
    }
    if (l_.lppDoLayout || l_.linhasDoLayout) {
      if (l_.lppDoLayout)
        rd_.TamanhoQteLPP = l_.lppDoLayout == 8 ? printing::TLinha::Oito : printing::TLinha::Seis;
      if (l_.linhasDoLayout)
        rd_.TamanhoQteLinhas = l_.linhasDoLayout;
      rd_.aplicaGeometriaNaPagina();
    }
    if (l_.previa)
      rd_.OpcoesPreview.Preview = true;
    q_.first();
    consignatario_ = campo("CONSIGNATARIO");
    if (l_.corteConsignatario > 0)
      consignatario_.truncate(l_.corteConsignatario);
    embarcador_ = campo("EMBARCADOR");
    destino_ = campo("DESTINO");
    remetente_ = campo("REMETENTE");
    if (l_.remetente == Remetente::PlantaEmpresa3 && remetente_ == textoDoCliente(l_.chavePlanta, l_.padraoPlanta)) {
      auto q = framework::novaQuery(QStringLiteral("Select Razao_Social\n  from zorda_fis.empresa\n where codigo_empresa = 3"));
      q->open();
      remetente_ = q->eof() ? QString() : q->fieldByName(QStringLiteral("Razao_Social")).asString();
      embarcador_ = textoDoCliente(l_.chaveRazao, l_.padraoRazao);
    }
    if (l_.guardaDiversosNoInicio) {
      f_.Consignatario_Ini = campo("CONSIGNATARIO");
      f_.Destino_Ini = destino_;
    }
    linha_ = s_;
    if (l_.observacao == Observacao::FaixaInferior) {
      faixaInferior();
      return;
    }
    memo_ = apara(f_.Memo1->Lines().join(QStringLiteral("\r\n")));
    if (l_.observacao == Observacao::Moldura) {
      montaMoldura();
      notaAnterior_ = campo("NOTAS");
    }
    while (!q_.eof()) {
      // A change of invoice closes the certificate page of the previous one, without the mark. NOTAS
      // is compared as text: a range "x a y" is no number.
      if (l_.novaPaginaPorNota && campo("NOTAS") != notaAnterior_) {
        notasDoBloco_ = notaAnterior_;
        bloco();
        notasDoBloco_ = QString();
        novaPagina();
        notaAnterior_ = campo("NOTAS");
      }
      if (cheia())
        quebra(linhaDaMarca());
      imprimeTabela(rd_, v_->item, Registro(&q_), linha_);
      totalPeso_ += q_.fieldByName(QStringLiteral("PESO")).asCurrency();
      totalQuantidade_ += q_.fieldByName(QStringLiteral("QUANTIDADE")).asCurrency();
      if (l_.observacao == Observacao::Moldura) {
        ++linha_;
        if (linhasMoldura_ > 0 && linha_ - s_ == n_ - linhasMoldura_) {
          imprimeMoldura();
          montaMoldura();
        }
        q_.next();
      } else {
        q_.next();
        ultimo_ = linha_;
        ++linha_;
      }
      if (l_.estilo != Estilo::Autonomo) {
        f_.Consignatario_Ini = consignatario_;
        f_.Destino_Ini = destino_;
        f_.Total_Quantidade = totalQuantidade_.toDouble();
        f_.Total_Peso = totalPeso_.toDouble();
      }
      f_.VerificaDiversos();
    }
    switch (l_.observacao) {
      case Observacao::Fatias: fatias(); break;
      case Observacao::LinhasObs: linhasObs(); break;
      case Observacao::Moldura: fimDaMoldura(); break;
      case Observacao::FaixaInferior: break;
    }
    bloco();
  }

 private:
  QString campo(const char* nome) const { return q_.fieldByName(QString::fromLatin1(nome)).asString(); }
  // A column only some blocks print: empty when the report text lacks it (the cells that print it
  // read the column themselves and fail there).
  QString opcional(const char* nome) const {
    const data::Field* c = q_.findField(QString::fromLatin1(nome));
    return c ? c->asString() : QString();
  }

  const VarianteCertificado& variante() {
    if (l_.consultaComestivel) {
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
    if (l_.variaPorLayoutComestivel)
      return f_.layout_comestivel != 0 ? l_.comestivel : l_.naoComestivel;
    if (l_.variaPorMetodo &&
        framework::RetornaConfig(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C"))
      return l_.metodoC;
    return l_.comestivel;
  }

  bool cheia() const { return linha_ - s_ == n_; }
  int linhaDaMarca() const {
    switch (l_.linhaMarca) {
      case LinhaDaMarca::UltimoItem: return ultimo_;
      case LinhaDaMarca::AposUltimoItem: return ultimo_ + 1;
      case LinhaDaMarca::Corrente: break;
    }
    return linha_;
  }

  void marca(int linha, int colunaDoLayout = 0) {
    const QString t = QStringLiteral("CONTINUA...");
    const int coluna = (colunaDoLayout ? colunaDoLayout : l_.colunaMarca) + v_->deslocamento;
    if (l_.marcaComp17)
      rd_.ImpF(linha, coluna, t, TTipoFonte::comp17);
    else
      rd_.Imp(linha, coluna, t);
  }

  void novaPagina() {
    rd_.Novapagina();
    linha_ = s_;
    totalPeso_ = totalQuantidade_ = zorda::data::Currency();
    // The form's block of the next page reads the totals stored for it: a page without item lines
    // gets zeros, not the weight of the page before.
    if (l_.estilo == Estilo::Pequeno && l_.zeraTotaisDoFormulario)
      f_.Total_Peso = f_.Total_Quantidade = 0;
  }

  // The page is full: its block, the mark on `linhaMarca` (0: none) and the next page.
  void quebra(int linhaMarca, int colunaMarca = 0) {
    bloco();
    if (linhaMarca > 0 && colunaMarca >= 0)
      marca(linhaMarca, colunaMarca);
    novaPagina();
  }

  void imprimeObs(int linha, const QString& texto, bool comp17) {
    const int coluna = l_.colunaObs + v_->deslocamento;
    if (comp17)
      rd_.ImpF(linha, coluna, texto, TTipoFonte::comp17);
    else
      rd_.Imp(linha, coluna, texto);
  }

  // The closing asterisk line, then up to three memo slices.
  void fatias() {
    if (!f_.Memo1->Lines().isEmpty() || linha_ - s_ < n_) {
      if (cheia())
        quebra(linhaDaMarca(), l_.colunaMarcaFimDaLista);
      if (linha_ != s_) {
        const QString t = rotinas::ReplicaCaractere(u'*', l_.asteriscos);
        const int coluna = l_.colunaAsteriscos + v_->deslocamento;
        if (l_.asteriscosNormal)
          rd_.ImpF(linha_, coluna, t, TTipoFonte::normal);
        else
          rd_.Imp(linha_, coluna, t);
        ++linha_;
      }
    }
    const int w = l_.largura, tamanho = int(memo_.size());
    const int limiares[3] = {l_.limiarFatia[0] ? l_.limiarFatia[0] : 1, l_.limiarFatia[1] ? l_.limiarFatia[1] : w,
                             l_.limiarFatia[2] ? l_.limiarFatia[2] : 2 * w + 1};
    for (int i = 0; i < 3; ++i) {
      const int inicio = i * w;
      if (tamanho <= limiares[i])
        continue;
      if (cheia())
        quebra(linhaDaMarca(), l_.colunaMarcaFatia[i]);
      imprimeObs(linha_, TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(memo_.mid(inicio, w).trimmed()), l_.obsComp17);
      ++linha_;
    }
  }

  // "OBS: " lines padded with asterisks, then filler lines down to the end of the item area.
  void linhasObs() {
    const int w = l_.largura;
    if (l_.quebraAntesDasObs && !f_.Memo1->Lines().isEmpty() && cheia())
      quebra(linhaDaMarca(), l_.colunaMarcaFimDaLista);
    QString obs = framework::TextoEmLinha(memo_).trimmed();
    if (!obs.isEmpty())
      obs.prepend(QStringLiteral("OBS: "));
    while (!obs.isEmpty()) {
      if (cheia())
        quebra(l_.marcaNasObservacoes ? v_->linhaAposBloco : 0);
      imprimeObs(linha_, obs.left(w).leftJustified(w, u'*'), true);
      obs.remove(0, w);
      ++linha_;
    }
    while (linha_ - s_ < n_) {
      imprimeObs(linha_, rotinas::ReplicaCaractere(u'*', w), true);
      ++linha_;
    }
  }

  // The framed observation: a line of asterisks, "Obs:" and the memo, in lines of W.
  void montaMoldura() {
    const int w = l_.largura;
    moldura_ = rotinas::ReplicaCaractere(u'*', w) + QStringLiteral("Obs:") + memo_;
    linhasMoldura_ = memo_.isEmpty() ? 0 : int((moldura_.size() + w - 1) / w);
  }
  void linhaDaMoldura() {
    const int w = l_.largura;
    if (moldura_.size() < w)
      moldura_ += rotinas::ReplicaTexto(QStringLiteral("X"), w - int(moldura_.size()));
    imprimeObs(linha_, TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(moldura_.left(w).trimmed()), true);
    moldura_.remove(0, w);
    ++linha_;
  }
  void imprimeMoldura() {
    while (moldura_.size() > 1)
      linhaDaMoldura();
  }
  void fimDaMoldura() {
    if (memo_.isEmpty() && linha_ - s_ < n_ && linha_ != s_) {
      imprimeObs(linha_, rotinas::ReplicaCaractere(u'*', l_.largura), true);
      ++linha_;
    }
    if (linha_ - s_ < n_ && linha_ != s_)
      while (!memo_.isEmpty() && linha_ - s_ <= n_ - 1)
        linhaDaMoldura();
  }

  // The page block: the layout's table over the row the query stands on, or the form's routine.
  void bloco() {
    if (l_.estilo == Estilo::Pequeno) {
      (f_.*l_.rotinaDoFormulario)();
      return;
    }
    imprimeTabela(rd_, v_->pagina, valores(), 0);
  }

  // The row with the values a block prints.
  Registro valores() const {
    Registro r(&q_);
    auto def = [&](const char* nome, const QVariant& v) { r.define(QString::fromLatin1(nome), v); };
    const QString meio = f_.edMeioTransporte->Text(), placa = f_.edPlaca->Text();
    const bool dados =
        f_.Q_Verifica_Imprime_Dados && f_.Q_Verifica_Imprime_Dados->isActive() && !f_.Q_Verifica_Imprime_Dados->eof() &&
        f_.Q_Verifica_Imprime_Dados->fieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).asFloat() == 1.0;
    const QTime lacre = f_.AdrockDateTimeEdit3->time();
    const QDateTime agora = relogioLocal();
    def("@NOTAS", notasDoBloco_.isNull() ? opcional("NOTAS") : notasDoBloco_);
    def("@SERIE", f_.edSerie->Text());
    def("@PESO", totalPeso_.toDouble());
    def("@QUANTIDADE", totalQuantidade_.toDouble());
    def("@GRAU1", f_.edGrau1->Text());
    def("@GRAUS", f_.edGrau1->Text() + u' ' + f_.edGrau2->Text());
    def("@REMETENTE", remetente_);
    def("@EMBARCADOR", embarcador_);
    def("@CONSIGNATARIO", consignatario_);
    def("@CONSIGNATARIO_DIVERSOS", f_.ImprimeDiversos ? QStringLiteral("DIVERSOS") : opcional("CONSIGNATARIO"));
    def("@DESTINO_DIVERSOS", f_.ImprimeDiversos ? QStringLiteral("DIVERSOS") : opcional("DESTINO"));
    def("@RAZAO_FIXA", textoDoCliente(l_.chaveRazao, l_.padraoRazao));
    def("@FIXO", l_.textoFixo);
    def("@SIF_GORVANT", QStringLiteral("SIF - ") + (f_.EdtSif->Text().trimmed().isEmpty() ? opcional("SIF") : f_.EdtSif->Text()));
    def("@TRANSPORTE_ROD", meio.isEmpty() ? QStringLiteral("ROD: ") + placa : meio);
    def("@TRANSPORTE_PLACA", meio + QStringLiteral(" - ") + placa);
    QString transporte;
    if (dados) {
      transporte = QStringLiteral("RODOVIARIO");
      if (!meio.trimmed().isEmpty())
        transporte += QStringLiteral(" - ") + meio;
      if (!placa.trimmed().isEmpty())
        transporte += QStringLiteral(" - ") + placa;
    } else {
      if (!meio.trimmed().isEmpty())
        transporte = meio;
      if (!placa.trimmed().isEmpty()) {
        if (transporte.isEmpty())
          transporte = QStringLiteral("RODOVIARIO");
        transporte += QStringLiteral(" - ") + placa;
      }
    }
    def("@TRANSPORTE", transporte);
    def("@ESTABELECIMENTO", dados ? opcional("MARCA") + QStringLiteral(" - S.I.F ") + opcional("SIF")
                                  : opcional("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + f_.EdtSif->Text());
    def("@MARCA_SIF", opcional("MARCA").trimmed().isEmpty() ? textoDoCliente(l_.chaveSif, l_.padraoSif) : opcional("MARCA"));
    def("@PLACA", placa);
    def("@LACRE", f_.edNumeroLacre->Text());
    def("@HORA", formataHora(lacre));
    def("@HORA_NAO_ZERO", lacre != QTime(0, 0) ? 1 : 0);
    def("@HORA_GORVANT", lacre != QTime(0, 0) ? formataHora(lacre) : l_.lacreZero);
    def("@VIAS", printing::formatNumber(f_.edVias->Value(), QStringLiteral("00")));
    def("@VIAS_TEXTO", f_.edVias->Text());
    def("@LUGAR", rotinas::AlinhaDireita(opcional("PONTO_EMBARQUE"), 30));
    def("@CIDADE_VIRGULA", opcional("CIDADE") + u',');
    def("@CIDADE_30", rotinas::AlinhaDireita(opcional("CIDADE") + u',', 30));
    def("@DIA", printing::formatDateTime(agora, QStringLiteral("dd")));
    def("@MES", rotinas::NomeMes(agora.date().month()));
    def("@ANO", printing::formatDateTime(agora, l_.mascaraAno));
    // The transit guides' block values.
    def("@FECHO", fecho_ == Fecho::Itens ? QStringLiteral("I") : fecho_ == Fecho::Observacao ? QStringLiteral("O") : QStringLiteral("U"));
    def("@SERIE_1_3", f_.edSerie->Text() == QLatin1String("1") ? QStringLiteral("3") : f_.edSerie->Text());
    def("@SIF_RELATORIO", QStringLiteral("SIF - ") + opcional("SIF"));
    def("@TOTAL_PESO_FORM", f_.Total_Peso);
    def("@TOTAL_QTDE_FORM", f_.Total_Quantidade);
    def("@CONSIGNATARIO_INI_DIVERSOS", f_.ImprimeDiversos ? QStringLiteral("DIVERSOS") : consignatario_);
    def("@CIDADE_24", rotinas::AlinhaDireita(opcional("CIDADE"), 24) + u',');
    def("@ORIGEM", opcional("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + f_.EdtSif->Text());
    def("@MEIO", meio);
    def("@ESTABELECIMENTO_OU_SIF", opcional("ESTABELECIMENTO_ORIGEM").isEmpty() ? QStringLiteral("S.I.F ") + opcional("SIF")
                                                                             : opcional("ESTABELECIMENTO_ORIGEM"));
    def("@LACRE_SIF", f_.edNumeroLacre->Text() + QStringLiteral(" / S.I.F ") + opcional("SIF"));
    def("@DADOS", dados ? 1 : 0);
    def("@CIDADE_DOCUMENTO", f_.CidadeDocumento());
    def("@EMPRESA_DOCUMENTO", f_.NomeEmpresaDocumento());
    def("@TRANSPORTE_RODOVIARIO", dados ? QStringLiteral("Rodoviário - ") + placa : meio);
    return r;
  }

  // ---- the bottom band

  // The memo's lines joined by line breaks (each counts two characters and prints as two blanks),
  // trimmed; past eight slices it is dropped, as the family drops text past its last slice.
  QString observacaoDaFaixa() const {
    return apara(f_.Memo1->Lines().join(QStringLiteral("\r\n"))).left(l_.larguraFaixa * kFatias);
  }

  void faixaInferior() {
    const int w = l_.larguraFaixa;
    QString obs = observacaoDaFaixa();
    const int k = obs.isEmpty() ? 0 : std::min<int>(int((obs.size() + w - 1) / w), kFatias);
    int c = s_ + n_ - 1 - k;
    int itens = 0;
    auto fatia = [&] {
      const QString pedaco = TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(obs.left(w).trimmed());
      obs = obs.mid(w);
      if (!pedaco.isEmpty())
        rd_.ImpF(linha_, l_.colunaFaixa, pedaco, TTipoFonte::comp17);
    };
    for (; !q_.eof();) {
      ++itens;
      if (linha_ == s_ + n_) {
        fecho_ = Fecho::Itens;
        quebra(0);
      }
      imprimeTabela(rd_, v_->item, Registro(&q_), linha_);
      totalPeso_ += q_.fieldByName(QStringLiteral("PESO")).asCurrency();
      totalQuantidade_ += q_.fieldByName(QStringLiteral("QUANTIDADE")).asCurrency();
      q_.next();
      ++linha_;
      if (l_.verificaDiversos)
        f_.VerificaDiversos();
      if (!obs.isEmpty() && itens == n_ - k)
        for (int i = 0; i < k; ++i) {
          fatia();
          ++linha_;
        }
    }
    // The last page: the observation again unless it closed the first page's area exactly.
    if (itens != n_ - k)
      obs = observacaoDaFaixa();
    do {
      if (linha_ == s_ + n_ && !obs.isEmpty()) {
        fecho_ = Fecho::Observacao;
        quebra(0);
        c = s_ + n_ - 1 - k;
      }
      if (linha_ <= c) {
        rd_.ImpF(linha_, l_.colunaFaixa, rotinas::ReplicaCaractere(u'x', w), TTipoFonte::comp17);
        ++linha_;
      }
      if (linha_ > c && linha_ < s_ + n_) {
        fatia();
        ++linha_;
      }
    } while (!(obs.isEmpty() && linha_ >= s_ + n_));
    fecho_ = Fecho::Ultima;
    bloco();
  }

  // How the page whose block prints was closed (the bottom band): within the item run, within the
  // observation, or the last page. Blocks read it as "@FECHO" ("I", "O", "U").
  enum class Fecho { Itens, Observacao, Ultima };
  Fecho fecho_ = Fecho::Ultima;

  const LayoutCertificado& l_;
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f_;
  printing::TRDprint& rd_;
  data::Query& q_;
  const VarianteCertificado* v_ = nullptr;
  int s_ = 0, n_ = 0, linha_ = 0, ultimo_ = 0, linhasMoldura_ = 0;
  QString memo_, moldura_, consignatario_, embarcador_, destino_, remetente_, notaAnterior_, notasDoBloco_;
  // Sums of three-decimal weights and quantities, exact.
  zorda::data::Currency totalPeso_, totalQuantidade_;
};

printing::TTiposFonte estiloDe(Fonte f) { return f == Fonte::Normal ? TTipoFonte::normal : TTipoFonte::comp17; }

}  // namespace

Celula cc(int linha, int coluna, const char* campo, Fonte fonte, int corte) {
  Celula c = celulas::campo(linha, coluna, campo, corte);
  return fonte == Fonte::Padrao ? c : celulas::comEstilo(std::move(c), estiloDe(fonte));
}

Celula cn(int linha, int coluna, const char* campo, const char* mascara, int largura, Fonte fonte) {
  Celula c = celulas::numero(linha, coluna, campo, QString::fromLatin1(mascara), Alinhamento::Direita, largura);
  return fonte == Fonte::Padrao ? c : celulas::comEstilo(std::move(c), estiloDe(fonte));
}

Celula seNaoVazio(Celula c) {
  c.quando = Quando::NaoVazio;
  return c;
}

Celula seNaoZero(Celula c, const char* campo) {
  const QString nome = QString::fromLatin1(campo);
  c.condicao = [nome](const Registro& r) { return r.numero(nome) != 0; };
  return c;
}

Tabela itemPadrao(int descricao, int peso, int quantidade, int natureza) {
  return {cc(0, descricao, "DESCRICAO"), cn(0, peso, "PESO", ",0.000", 15), cn(0, quantidade, "QUANTIDADE", ",0.00", 10),
          cc(0, natureza, "NATUREZA_VOLUME")};
}

void tabelasDaFaixa(VarianteCertificado& v) {
  const BlocoCertificado& b = v.bloco;
  v.item = itemPadrao(kColuna, v.colunaPeso, v.colunaQuantidade, v.colunaNatureza);
  Celula graus = cc(b.linhaNotas, b.graus, "@GRAUS");
  graus.condicao = [](const Registro& r) { return r.texto(QStringLiteral("@GRAU1")) != QLatin1String("0"); };
  v.pagina = {cc(b.linhaNotas, b.notas, "@NOTAS"),
              cc(b.linhaNotas, b.serie, "@SERIE"),
              cn(b.linhaNotas, b.peso, "@PESO", ",0.000", 15),
              cn(b.linhaNotas, b.quantidade, "@QUANTIDADE", ",0.00", 10),
              graus,
              cc(b.linhaEmbarque, b.embarque, "PONTO_EMBARQUE"),
              cc(b.linhaEmbarque, b.remetente, "REMETENTE"),
              cc(b.linhaFixo, b.fixo, "@FIXO"),
              cc(b.linhaFixo, b.consignatario, "@CONSIGNATARIO"),
              cc(b.linhaSif, b.sif, "@SIF_GORVANT"),
              cc(b.linhaSif, b.embarcador, "@EMBARCADOR"),
              cc(b.linhaTransporte, b.transporte, "@TRANSPORTE_ROD"),
              cc(b.linhaTransporte, b.destino, "DESTINO"),
              seNaoVazio(cc(b.linhaLacre, b.horaLacre, "@HORA_GORVANT")),
              cc(b.linhaLacre, b.numeroLacre, "@LACRE"),
              cc(b.linhaVias, b.vias, "@VIAS"),
              cc(b.linhaData, b.lugar, "@LUGAR"),
              cc(b.linhaData, b.dia, "@DIA"),
              cc(b.linhaData, b.mes, "@MES"),
              cc(b.linhaData, b.ano, "@ANO")};
}

QString textoDoCliente(const QString& chave, const QString& padrao) {
  if (chave.isEmpty())
    return padrao;
  const QString v = framework::LibrarySettings::layoutSetting(chave);
  return v.isEmpty() ? padrao : v;
}

void executa(const LayoutCertificado& layout, ui::TComponent** formulario) {
  auto& f = dynamic_cast<TF_Rel_Nota_Avulsa_Certificado_Inspecao&>(**formulario);
  Impressao(layout, f).executa();
}

}  // namespace zorda::layouts::certificado
