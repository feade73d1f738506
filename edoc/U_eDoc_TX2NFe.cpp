// The TX2 text of one NF-e: the header, references, billing, export, contributor observation,
// authorised readers, items with their parts, payments and the e-mail lines, each group from its tags
// query (U_eDoc_TX2NFe_sql.h) through the one writer adicionarTags.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_TX2NFe_sql.h"
#include "edoc/U_eDoc_TX2_consultas.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"

#include <QDateTime>
#include <QRegularExpression>

namespace zorda::edoc {

using zorda::data::Query;

// The tags queries, prepared once per screen and reused for every note and item.
struct TF_eDoc::ConsultasTX2NFe {
  Query Q_TagsNFe, Q_TagsNFeRefComplementoEntrada, Q_nfRef_Exportacao_indireta, Q_TagsNFeRefDevolucao,
      Q_TagsNFeRefEntradaDocumentos, Q_TagsNFeRefSaidaDocumentos, Q_TagsNFeRefECF, Q_TagsNFeRefCupom,
      Q_TagsNFeRefNotasProdutor, Q_TagsNFeRefDevolucaoExportIndireta, Q_TagsNFeFatura, Q_TagsNFeDuplicatas,
      Q_TagsNFeExportacao, Q_ObsCont, Q_TagsNFeAutorizaXML, Q_TagsNFeItem, Q_TagsNFeItemDI, Q_TagsNFeItemDIAdicoes,
      Q_TagsNFeItemCredPresumido, Q_TagsNFeItemExportacao, Q_DetExportIndireta, Q_buscaDrawBack,
      Q_TagsNFeItemIndicadorOrigemCombustivel, Q_TagsNFePagamentoCartao, Q_ParteNFe, Q_Parte_YB;

  explicit ConsultasTX2NFe(zorda::data::Connection* c)
      : Q_TagsNFe(c), Q_TagsNFeRefComplementoEntrada(c), Q_nfRef_Exportacao_indireta(c), Q_TagsNFeRefDevolucao(c),
        Q_TagsNFeRefEntradaDocumentos(c), Q_TagsNFeRefSaidaDocumentos(c), Q_TagsNFeRefECF(c), Q_TagsNFeRefCupom(c),
        Q_TagsNFeRefNotasProdutor(c), Q_TagsNFeRefDevolucaoExportIndireta(c), Q_TagsNFeFatura(c),
        Q_TagsNFeDuplicatas(c), Q_TagsNFeExportacao(c), Q_ObsCont(c), Q_TagsNFeAutorizaXML(c), Q_TagsNFeItem(c),
        Q_TagsNFeItemDI(c), Q_TagsNFeItemDIAdicoes(c), Q_TagsNFeItemCredPresumido(c), Q_TagsNFeItemExportacao(c),
        Q_DetExportIndireta(c), Q_buscaDrawBack(c), Q_TagsNFeItemIndicadorOrigemCombustivel(c),
        Q_TagsNFePagamentoCartao(c), Q_ParteNFe(c), Q_Parte_YB(c) {
    const auto ref = [](const char* base, char tipo) {
      return QString::fromUtf8(base).replace(QStringLiteral("'%1'"), QStringLiteral("'%1'").arg(QLatin1Char(tipo)));
    };
    set(Q_TagsNFe, kSqlTagsNFe);
    set(Q_TagsNFeRefComplementoEntrada, ref(kSqlTagsNFeRefComplementoEntrada, 'C'));
    set(Q_nfRef_Exportacao_indireta, ref(kSqlTagsNFeRefChave, 'X'));
    set(Q_TagsNFeRefDevolucao, ref(kSqlTagsNFeRefDevolucao, 'D'));
    set(Q_TagsNFeRefEntradaDocumentos, ref(kSqlTagsNFeRefChave, 'E'));
    set(Q_TagsNFeRefSaidaDocumentos, ref(kSqlTagsNFeRefChave, 'S'));
    set(Q_TagsNFeRefECF, ref(kSqlTagsNFeRefECF, 'F'));
    set(Q_TagsNFeRefCupom, ref(kSqlTagsNFeRefChave, 'K'));
    set(Q_TagsNFeRefNotasProdutor, ref(kSqlTagsNFeRefNotasProdutor, 'R'));
    set(Q_TagsNFeRefDevolucaoExportIndireta, ref(kSqlTagsNFeRefChave, 'Y'));
    set(Q_TagsNFeFatura, kSqlTagsNFeFatura);
    set(Q_TagsNFeDuplicatas, kSqlTagsNFeDuplicatas);
    set(Q_TagsNFeExportacao, kSqlTagsNFeExportacao);
    set(Q_ObsCont, kSqlObsCont);
    set(Q_TagsNFeAutorizaXML, kSqlTagsNFeAutorizaXML);
    set(Q_TagsNFeItem, kSqlTagsNFeItem);
    set(Q_TagsNFeItemDI, kSqlTagsNFeItemDI);
    set(Q_TagsNFeItemDIAdicoes, kSqlTagsNFeItemDIAdicoes);
    set(Q_TagsNFeItemCredPresumido, kSqlTagsNFeItemCredPresumido);
    set(Q_TagsNFeItemExportacao, kSqlTagsNFeItemExportacao);
    set(Q_DetExportIndireta, kSqlDetExportIndireta);
    set(Q_buscaDrawBack, kSqlBuscaDrawBack);
    set(Q_TagsNFeItemIndicadorOrigemCombustivel, kSqlTagsNFeItemOrigemCombustivel);
    set(Q_TagsNFePagamentoCartao, kSqlTagsNFePagamentoCartao);
    set(Q_ParteNFe, kSqlParteNFe);
    set(Q_Parte_YB, kSqlParteYB);
  }

  static void set(Query& q, const QString& sql) { q.sql().setText(sql); }
};

namespace {

using tx2::comQuery;
using tx2::parametro;

// Every row of q as one part "INCLUIRPARTE=" + grupo … "SALVARPARTE=" + grupo.
void partes(QStringList& lista, Query& q, const QString& grupo) {
  comQuery(q, [&] {
    for (q.first(); !q.eof(); q.next()) {
      lista << QStringLiteral("INCLUIRPARTE=") + grupo;
      TF_eDoc::adicionarTags(lista, q);
      lista << QStringLiteral("SALVARPARTE=") + grupo;
    }
  });
}

// The first row of q as field lines, when there is one.
void primeiraLinha(QStringList& lista, Query& q) {
  comQuery(q, [&] {
    if (!q.isEmpty())
      TF_eDoc::adicionarTags(lista, q);
  });
}

QVariant valorBanco(const QString& sql, const QVariantHash& binds) {
  auto q = zorda::framework::novaQuery(sql);
  for (auto it = binds.cbegin(); it != binds.cend(); ++it)
    q->paramByName(it.key()).setValue(it.value());
  q->open();
  return q->isEmpty() || q->field(0).isNull() ? QVariant() : q->field(0).asVariant();
}

}  // namespace

QString TF_eDoc::ambienteStatusNFCe() {
  // "AMBIENTE=" up to the next "MODOATUAL", with line breaks, "|" and ";" made blanks.
  QString texto = requisitarGet(QStringLiteral("/ManagerAPIWeb/nfce/status"));
  texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  texto = texto.trimmed();
  const int inicio = int(texto.indexOf(QLatin1String("AMBIENTE=")));
  if (inicio < 0)
    return QString();
  texto.remove(0, inicio + 9);
  const int fim = int(texto.indexOf(QLatin1String("MODOATUAL")));
  QString ambiente = fim < 0 ? texto : texto.left(fim);
  ambiente.replace(u'|', u' ').replace(u';', u' ');
  return ambiente.trimmed();
}

TF_eDoc::ConsultasTX2NFe& TF_eDoc::consultasTX2NFe() {
  if (!consultasTX2_)
    consultasTX2_ = std::make_shared<ConsultasTX2NFe>(&zorda::framework::DataModule_Library->Database1);
  return *consultasTX2_;
}

QString TF_eDoc::letraAmbiente() const {
  const QString texto = lblAmbiente->Caption().trimmed();
  return texto.isEmpty() ? QStringLiteral("P") : texto.left(1).toUpper();
}

QString TF_eDoc::modeloDocumentoNota(double id_nota) {
  const QVariant v = valorBanco(QStringLiteral("SELECT M.CODIGO FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_FIS.MODELO_DOCUMENTO_EFD M"
                                               " WHERE N.ID_NOTA_FISCAL = :ID AND M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD"),
                                {{QStringLiteral("ID"), id_nota}});
  return v.isNull() ? QStringLiteral("55") : v.toString();
}

QString TF_eDoc::impressoraEdocNota() {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT NVL(UTILIZA_IMPRESSAO_EDOC, 0) AS UTILIZA, IMPRESSORA FROM ZORDA.USUARIO_PREFERENCIAS WHERE ID_ENTIDADE = :E"));
  q->paramByName(QStringLiteral("E")).setAsFloat(entidadeUsuario());
  q->open();
  if (q->isEmpty())
    return QString();
  const int utiliza = int(q->fieldByName(QStringLiteral("UTILIZA")).asFloat());
  if (utiliza == 0 || (utiliza == 1 && ComboBoxImpressoras->ItemIndex() == 0))
    return QString();
  return q->fieldByName(QStringLiteral("IMPRESSORA")).asString();
}

void TF_eDoc::gerarTX2NFe(TNFe& nfe) {
  ConsultasTX2NFe& c = consultasTX2NFe();
  QStringList& lista = nfe.NFe;
  lista.clear();
  lista << QStringLiteral("INCLUIR");

  const double id = nfe.id_nota;
  const QVariantHash nota{{QStringLiteral("ID"), id}};
  const auto existeCST = [&](const QString& lista) {
    return valorBanco(QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :ID AND CST_ICMS IN (") +
                          lista + u')',
                      nota)
                       .toDouble() > 0
               ? 1
               : 0;
  };
  const QVariant empresa = valorBanco(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"), nota);
  const QVariant chaveBanco = valorBanco(QStringLiteral("SELECT CHAVE_ACESSO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"), nota);
  const QVariant naoEnviaTransp = valorBanco(
      QStringLiteral("SELECT NVL(NAO_ENVIAR_TRANSP_OP_INTERMUN, 0) FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E"),
      {{QStringLiteral("E"), empresa}});
  const QString ambiente = letraAmbiente();

  Query& h = c.Q_TagsNFe;
  h.close();
  parametro(h, QStringLiteral("id_nota"), id);
  parametro(h, QStringLiteral("existeCST900"), existeCST(QStringLiteral("'900'")));
  parametro(h, QStringLiteral("existeCST51"), existeCST(QStringLiteral("'051', '151', '251'")));
  parametro(h, QStringLiteral("existeCSTMonofasica"), existeCST(QStringLiteral("'002', '015', '053', '061'")));
  parametro(h, QStringLiteral("impressora_edoc"), impressoraEdocNota());
  parametro(h, QStringLiteral("NAO_ENVIA_TRANSP"), naoEnviaTransp.isNull() ? 0 : naoEnviaTransp.toInt());
  parametro(h, QStringLiteral("AMBIENTE"), ambiente);
  parametro(h, QStringLiteral("hashCSRT"), parametroHashCSRT(empresa.toInt(), chaveBanco.toString()));
  try {
    h.open();
    nfe.chave_acesso = h.isEmpty() ? QString() : h.fieldByName(QStringLiteral("ID_A03")).asString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
      throw Error(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    const QString modelo = modeloDocumentoNota(id);
    for (h.first(); !h.eof(); h.next()) {
      if (h.fieldByName(QStringLiteral("tpNF_B11")).asString() == QLatin1String("0"))
        validarCategoriaEntrada(id);
      validarSeriePessoaFisica(empresa.toInt(), h.fieldByName(QStringLiteral("serie_B07")).asString());
      adicionarTags(lista, h);

      for (Query* r : {&c.Q_TagsNFeRefComplementoEntrada, &c.Q_nfRef_Exportacao_indireta, &c.Q_TagsNFeRefDevolucao,
                       &c.Q_TagsNFeRefEntradaDocumentos, &c.Q_TagsNFeRefSaidaDocumentos, &c.Q_TagsNFeRefECF,
                       &c.Q_TagsNFeRefCupom, &c.Q_TagsNFeRefNotasProdutor, &c.Q_TagsNFeRefDevolucaoExportIndireta}) {
        parametro(*r, QStringLiteral("id_nota"), id);
        partes(lista, *r, QStringLiteral("Nref"));
      }

      // The billing block exists only with an invoice row; its duplicates follow it, one block each.
      parametro(c.Q_TagsNFeFatura, QStringLiteral("id_nota"), id);
      parametro(c.Q_TagsNFeFatura, QStringLiteral("ambiente"),
                valorBanco(QStringLiteral("SELECT NVL(IDENTIFICACAO_AMBIENTE_NFE, 2) FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E"),
                           {{QStringLiteral("E"), empresa}}));
      comQuery(c.Q_TagsNFeFatura, [&] {
        if (c.Q_TagsNFeFatura.isEmpty())
          return;
        lista << QStringLiteral("INCLUIRCOBRANCA");
        adicionarTags(lista, c.Q_TagsNFeFatura);
        lista << QStringLiteral("SALVARCOBRANCA");
        parametro(c.Q_TagsNFeDuplicatas, QStringLiteral("id_nota"), id);
        comQuery(c.Q_TagsNFeDuplicatas, [&] {
          for (c.Q_TagsNFeDuplicatas.first(); !c.Q_TagsNFeDuplicatas.eof(); c.Q_TagsNFeDuplicatas.next()) {
            lista << QStringLiteral("INCLUIRCOBRANCA");
            adicionarTags(lista, c.Q_TagsNFeDuplicatas);
            lista << QStringLiteral("SALVARCOBRANCA");
          }
        });
      });

      parametro(c.Q_TagsNFeExportacao, QStringLiteral("id_nota"), id);
      primeiraLinha(lista, c.Q_TagsNFeExportacao);
      parametro(c.Q_ObsCont, QStringLiteral("id_nota"), id);
      primeiraLinha(lista, c.Q_ObsCont);
      parametro(c.Q_TagsNFeAutorizaXML, QStringLiteral("id_nota"), id);
      partes(lista, c.Q_TagsNFeAutorizaXML, QStringLiteral("AUTXML"));
    }

    adicionarItensNFe(lista, id, modelo, ambiente, empresa);
    adicionarPagamentosNFe(lista, id, modelo, empresa);
    adicionarEmailNFe(lista, id);
    lista << QStringLiteral("SALVAR");
  } catch (...) {
    h.close();
    throw;
  }
  h.close();

  // The text last built is kept with the note; failing to keep it does not stop the send.
  try {
    auto q = zorda::framework::novaQuery(
        QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :TX2 WHERE ID_NOTA_FISCAL = :ID"));
    q->paramByName(QStringLiteral("TX2")).setAsString(lista.join(QStringLiteral("\r\n")));
    q->paramByName(QStringLiteral("ID")).setAsFloat(id);
    q->execSql();
  } catch (const std::exception&) {
  }
}

void TF_eDoc::validarCategoriaEntrada(double id_nota) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_MAT.NOTA_ENTRADA NE,"
      "       ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C"
      " WHERE N.ID_NOTA_FISCAL = :ID AND N.ORIGEM = 'ES' AND NE.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
      "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA"
      "   AND NVL(C.ATUALIZA_ESTOQUE_ENTRADA, 'N') = 'N' AND C.TIPO_MOVIMENTACAO_CANCELAMENTO IS NULL"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(id_nota);
  exibirLog(QStringLiteral("Validando Categoria da Nota de Entrada"), clBlack);
  q->open();
  if (!q->isEmpty())
    throw Error(QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                               "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: ") +
                q->field(0).asString() + u'-' + q->field(1).asString());
  exibirLog(QStringLiteral("Categoria da Nota de Entrada Validada!!"), clBlack);
}

void TF_eDoc::adicionarItensNFe(QStringList& lista, double id, const QString& modelo, const QString& ambiente,
                                const QVariant& empresa) {
  ConsultasTX2NFe& c = consultasTX2NFe();
  Query& it = c.Q_TagsNFeItem;
  parametro(it, QStringLiteral("id_nota_fiscal"), id);
  parametro(it, QStringLiteral("MODELO_DOC"), modelo);
  parametro(it, QStringLiteral("AMBIENTE"), ambiente);
  parametro(it, QStringLiteral("EMPRESA"), empresa);
  comQuery(it, [&] {
    for (it.first(); !it.eof(); it.next()) {
      const double item = it.fieldByName(QStringLiteral("id_item_nota")).asFloat();
      const auto prepara = [&](Query& q) {
        parametro(q, QStringLiteral("id_item_nota"), item);
        parametro(q, QStringLiteral("MODELO_DOC"), modelo);
        parametro(q, QStringLiteral("AMBIENTE"), ambiente);
        return std::ref(q);
      };
      lista << QStringLiteral("INCLUIRITEM");
      adicionarTags(lista, it);

      // The import declaration holds its additions.
      Query& di = prepara(c.Q_TagsNFeItemDI);
      comQuery(di, [&] {
        if (di.isEmpty())
          return;
        lista << QStringLiteral("INCLUIRPARTE=DI");
        adicionarTags(lista, di);
        partes(lista, prepara(c.Q_TagsNFeItemDIAdicoes), QStringLiteral("ADI"));
        lista << QStringLiteral("SALVARPARTE=DI");
      });

      Query& cred = prepara(c.Q_TagsNFeItemCredPresumido);
      comQuery(cred, [&] {
        if (cred.isEmpty())
          return;
        lista << QStringLiteral("INCLUIRPARTE=I05G");
        adicionarTags(lista, cred);
        lista << QStringLiteral("SALVARPARTE=I05G");
      });

      primeiraLinha(lista, prepara(c.Q_TagsNFeItemExportacao));

      // Export detail: one part per indirect export, each with the drawback number; with none, a
      // drawback number alone still makes one part.
      QString drawback;
      Query& dw = prepara(c.Q_buscaDrawBack);
      comQuery(dw, [&] {
        if (!dw.isEmpty())
          drawback = dw.field(0).asString().trimmed();
      });
      Query& ind = prepara(c.Q_DetExportIndireta);
      comQuery(ind, [&] {
        if (ind.isEmpty()) {
          if (!drawback.isEmpty())
            lista << QStringLiteral("INCLUIRPARTE=detExport") << QStringLiteral("nDraw_I51=") + drawback
                  << QStringLiteral("SALVARPARTE=detExport");
          return;
        }
        for (ind.first(); !ind.eof(); ind.next()) {
          lista << QStringLiteral("INCLUIRPARTE=detExport");
          if (!drawback.isEmpty())
            lista << QStringLiteral("nDraw_I51=") + drawback;
          lista << QStringLiteral("INCLUIRPARTE=ExportInd");
          adicionarTags(lista, ind);
          lista << QStringLiteral("SALVARPARTE=ExportInd") << QStringLiteral("SALVARPARTE=detExport");
        }
      });

      partes(lista, prepara(c.Q_TagsNFeItemIndicadorOrigemCombustivel), QStringLiteral("LA18"));
      lista << QStringLiteral("SALVARITEM");
    }
  });
}

void TF_eDoc::adicionarPagamentosNFe(QStringList& lista, double id, const QString& modelo, const QVariant& empresa) {
  ConsultasTX2NFe& c = consultasTX2NFe();
  // Whether the header declared an intermediary (the field's name compared without regard to case).
  static const QRegularExpression intermed(QStringLiteral("^indIntermed_B25c=(.*)$"),
                                           QRegularExpression::CaseInsensitiveOption);
  int linhaIntermed = -1;
  QString enviouB25C = QStringLiteral("0");
  for (int i = 0; i < lista.size(); ++i) {
    const auto m = intermed.match(lista.at(i));
    if (m.hasMatch()) {
      linhaIntermed = i;
      if (m.captured(1).trimmed() == QLatin1String("1"))
        enviouB25C = QStringLiteral("1");
    }
  }
  const QVariant cnpjIntermed = valorBanco(
      QStringLiteral("SELECT CNPJ_INTERMEDIADOR FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"), {{QStringLiteral("ID"), id}});
  const QVariant perfil = valorBanco(QStringLiteral("SELECT CP.IDENTIFICACAO_PERFIL FROM ZORDA_NFE.NOTA_FISCAL N,"
                                                    " ZORDA_VEN.CATEGORIA_PEDIDO CP WHERE N.ID_NOTA_FISCAL = :ID"
                                                    " AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA"),
                                     {{QStringLiteral("ID"), id}});
  const bool saida = valorBanco(QStringLiteral("SELECT TIPO_DOCUMENTO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"),
                                {{QStringLiteral("ID"), id}})
                         .toInt() == 1;

  // The environment: the status group's, else the NFC-e service's, else production; as shown.
  QString textoAmbiente = lblAmbiente->Caption().trimmed();
  if (textoAmbiente.isEmpty())
    textoAmbiente = ambienteStatusNFCe();
  if (textoAmbiente.isEmpty())
    textoAmbiente = QStringLiteral("P");
  const QString letra = textoAmbiente.left(1);
  const QVariant vigencia = valorBanco(
      QStringLiteral("SELECT ZORDA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :E, :M, 1, :A) FROM DUAL"),
      {{QStringLiteral("E"), empresa}, {QStringLiteral("M"), modelo}, {QStringLiteral("A"), letra}});
  const QDateTime V = vigencia.isNull() ? QDateTime() : vigencia.toDateTime();
  const QDateTime agora = QDateTime::currentDateTime();

  const auto prepara = [&](Query& q) -> Query& {
    parametro(q, QStringLiteral("id_nota_fiscal"), id);
    parametro(q, QStringLiteral("ENVIOU_B25C"), enviouB25C);
    parametro(q, QStringLiteral("CNPJ_INTERMED"), cnpjIntermed);
    parametro(q, QStringLiteral("EMPRESA"), empresa);
    parametro(q, QStringLiteral("MODELO_DOC"), modelo);
    parametro(q, QStringLiteral("AMBIENTE"), letra);
    parametro(q, QStringLiteral("ID_PERFIL"), perfil);
    return q;
  };
  // Payment codes 16 to 19 exist only from the technical note's date on: the note goes back to typing.
  const auto validaCodigo = [&](Query& q) {
    if (q.isEmpty())
      return;
    const int codigo = q.field(0).asString().trimmed().toInt();
    if (codigo >= 16 && codigo <= 19 && (!V.isValid() || agora < V)) {
      exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ") +
                    (V.isValid() ? V.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString()) +
                    QStringLiteral(" para o ambiente de ") + textoAmbiente + u'.',
                clRed);
      setarNFeDigitacao(id);
      Abort();
    }
  };
  const auto intermediador = [&](bool comData) {
    Query& yb = prepara(c.Q_Parte_YB);
    comQuery(yb, [&] {
      if (!yb.isEmpty() && enviouB25C == QLatin1String("1") && saida && (!comData || (V.isValid() && agora >= V))) {
        lista << QStringLiteral("INCLUIRPARTE=YB");
        adicionarTags(lista, yb);
        lista << QStringLiteral("SALVARPARTE=YB");
      }
    });
  };

  Query& cartao = prepara(c.Q_TagsNFePagamentoCartao);
  bool temCartao = false;
  comQuery(cartao, [&] {
    temCartao = !cartao.isEmpty();
    if (!temCartao)
      return;
    validaCodigo(cartao);
    for (cartao.first(); !cartao.eof(); cartao.next()) {
      lista << QStringLiteral("INCLUIRPARTE=YA");
      adicionarTags(lista, cartao);
      lista << QStringLiteral("SALVARPARTE=YA");
    }
  });
  if (temCartao) {
    intermediador(true);
    return;
  }

  const QDateTime corte(QDate(2021, 1, 1), QTime(0, 0));
  if (!(V.isValid() && V > corte && zorda::framework::RetornaDataServidor() >= V)) {
    if (linhaIntermed >= 0)
      lista.removeAt(linhaIntermed);
    enviouB25C = QStringLiteral("0");
  }
  Query& parte = prepara(c.Q_ParteNFe);
  parametro(parte, QStringLiteral("ID_NOTA_FISCAL"), id);
  comQuery(parte, [&] {
    validaCodigo(parte);
    for (parte.first(); !parte.eof(); parte.next()) {
      lista << QStringLiteral("INCLUIRPARTE=YA");
      adicionarTags(lista, parte);
      lista << QStringLiteral("SALVARPARTE=YA");
    }
  });
  intermediador(false);
}

}  // namespace zorda::edoc
