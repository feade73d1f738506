// The TX2 text of one CT-e: the main group, the documents carried, components, cargo, insurance,
// previous documents, complements, toll vouchers, vehicles and drivers, and the e-mail line, each
// group from its tags query (U_eDoc_TX2CTe_sql.h) through the one writer adicionarTags.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_TX2CTe_sql.h"
#include "edoc/U_eDoc_TX2_consultas.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"

namespace zorda::edoc {

using zorda::data::Query;
using tx2::comQuery;
using tx2::parametro;

// The tags queries, prepared once per screen and reused for every CT-e.
struct TF_eDoc::ConsultasTX2CTe {
  Query Q_TagsCTe, Q_TagsCTeInfNFe, Q_TagsCTeInfOutros, Q_TagsCTeCompPrest, Q_TagsCTeCarga, Q_TagsCTeSeguro,
      Q_CTeDocAnteeriorEmissor, Q_CteDocAnterior, Q_TagsCTeDocMultimodal, Q_TagsCTeComplemento,
      Q_TagsCTeComplementoCompPrest, Q_TagsCTeValePedagio, Q_TagsCTeVeiculos, Q_TagsCTeMotoristas, Q_EnvEmail;
  // The CT-e's company, key, version and hash switch; the store of the text.
  Query Q_DadosCTe, Q_GravaTX2;

  explicit ConsultasTX2CTe(zorda::data::Connection* c)
      : Q_TagsCTe(c), Q_TagsCTeInfNFe(c), Q_TagsCTeInfOutros(c), Q_TagsCTeCompPrest(c), Q_TagsCTeCarga(c),
        Q_TagsCTeSeguro(c), Q_CTeDocAnteeriorEmissor(c), Q_CteDocAnterior(c), Q_TagsCTeDocMultimodal(c),
        Q_TagsCTeComplemento(c), Q_TagsCTeComplementoCompPrest(c), Q_TagsCTeValePedagio(c), Q_TagsCTeVeiculos(c),
        Q_TagsCTeMotoristas(c), Q_EnvEmail(c), Q_DadosCTe(c), Q_GravaTX2(c) {
    Q_DadosCTe.sql().setText(sql::dadosCTe());
    Q_GravaTX2.sql().setText(sql::gravaTX2CTe());
    Q_TagsCTe.sql().setText(sql::tagsCTe());
    Q_TagsCTeInfNFe.sql().setText(sql::tagsCTeInfNFe());
    Q_TagsCTeInfOutros.sql().setText(sql::tagsCTeInfOutros());
    Q_TagsCTeCompPrest.sql().setText(sql::tagsCTeCompPrest());
    Q_TagsCTeCarga.sql().setText(sql::tagsCTeCarga());
    Q_TagsCTeSeguro.sql().setText(sql::tagsCTeSeguro());
    Q_CTeDocAnteeriorEmissor.sql().setText(sql::cteDocAnteriorEmissor());
    Q_CteDocAnterior.sql().setText(sql::cteDocAnterior());
    Q_TagsCTeDocMultimodal.sql().setText(sql::tagsCTeDocMultimodal());
    Q_TagsCTeComplemento.sql().setText(sql::tagsCTeComplemento());
    Q_TagsCTeComplementoCompPrest.sql().setText(sql::tagsCTeComplementoCompPrest());
    Q_TagsCTeValePedagio.sql().setText(sql::tagsCTeValePedagio());
    Q_TagsCTeVeiculos.sql().setText(sql::tagsCTeVeiculos());
    Q_TagsCTeMotoristas.sql().setText(sql::tagsCTeMotoristas());
    Q_EnvEmail.sql().setText(sql::envEmailCTe());
  }
};

TF_eDoc::ConsultasTX2CTe& TF_eDoc::consultasTX2CTe() {
  if (!consultasTX2CTe_)
    consultasTX2CTe_ = std::make_shared<ConsultasTX2CTe>(&zorda::framework::DataModule_Library->Database1);
  return *consultasTX2CTe_;
}

namespace {

// One group "incluir" + G … "salvar" + G for the current row of q.
void grupo(QStringList& lista, const Query& q, const QString& g) {
  lista << QStringLiteral("incluir") + g;
  TF_eDoc::adicionarTags(lista, q);
  lista << QStringLiteral("salvar") + g;
}

// One group per row of q (of the CT-e id).
void grupos(QStringList& lista, Query& q, double id, const QString& g) {
  parametro(q, QStringLiteral("id_cte"), id);
  comQuery(q, [&] {
    for (q.first(); !q.eof(); q.next())
      grupo(lista, q, g);
  });
}

}  // namespace

void TF_eDoc::gerarTX2CTe(TCTe& cte) {
  ConsultasTX2CTe& c = consultasTX2CTe();
  QStringList& lista = cte.CTe;
  lista = QStringList();
  if (!Q_Parametros.isActive())
    abreParametros();
  const double id = cte.id_cte;

  Query& dados = c.Q_DadosCTe;
  int empresa = 0;
  QString versao, chaveBanco;
  bool enviaHash = false;
  parametro(dados, QStringLiteral("ID"), id);
  comQuery(dados, [&] {
    empresa = int(dados.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    versao = dados.fieldByName(QStringLiteral("VERSAO_MODAL")).asString();
    chaveBanco = dados.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
    enviaHash = dados.fieldByName(QStringLiteral("ENVIA_HASH")).asFloat() == 1;
  });
  const bool nova = versao == QLatin1String("3.00") || versao == QLatin1String("4.00");
  // The technical responsible's hash: Base64 of the SHA-1 of the company's CSRT followed by the key.
  QString hash;
  if (enviaHash) {
    const QString csrt = csrtEmpresa(empresa);
    if (csrt.isEmpty())
      throw Error(QStringLiteral("Atenção! O envio do hash do Responsável Técnico está ativo, mas o CSRT da empresa %1 "
                                 "não está configurado nesta instalação!")
                      .arg(empresa));
    hash = hashCSRT(csrt, chaveBanco);
  }

  Query& h = c.Q_TagsCTe;
  h.close();
  parametro(h, QStringLiteral("id_cte"), id);
  parametro(h, QStringLiteral("hashCSRT"), hash);
  try {
    h.open();
    cte.chave_acesso = h.isEmpty() ? QString() : h.fieldByName(QStringLiteral("id_3")).asString().mid(3, 44);
    if (cte.chave_acesso.trimmed().isEmpty())
      throw Error(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    grupo(lista, h, QStringLiteral("CTe"));

    // The documents carried: NF-e by key, paper notes in full.
    parametro(c.Q_TagsCTeInfNFe, QStringLiteral("id_cte"), id);
    comQuery(c.Q_TagsCTeInfNFe, [&] {
      Query& d = c.Q_TagsCTeInfNFe;
      for (d.first(); !d.eof(); d.next())
        grupo(lista, d, d.fieldByName(QStringLiteral("mod_605")).isNull() ? QStringLiteral("InfNFe") : QStringLiteral("InfNF"));
    });
    grupos(lista, c.Q_TagsCTeInfOutros, id, QStringLiteral("InfOutros"));
    grupos(lista, c.Q_TagsCTeCompPrest, id, QStringLiteral("Comp"));
    grupos(lista, c.Q_TagsCTeCarga, id, QStringLiteral("infQ"));
    grupos(lista, c.Q_TagsCTeSeguro, id, QStringLiteral("seg"));

    // The issuer of the previous documents holds their keys.
    parametro(c.Q_CTeDocAnteeriorEmissor, QStringLiteral("id_cte"), id);
    comQuery(c.Q_CTeDocAnteeriorEmissor, [&] {
      Query& e = c.Q_CTeDocAnteeriorEmissor;
      if (e.isEmpty())
        return;
      e.first();
      lista << QStringLiteral("incluiremiDocAnt");
      adicionarTags(lista, e);
      grupos(lista, c.Q_CteDocAnterior, id, QStringLiteral("idDocAntEle"));
      lista << QStringLiteral("salvaremiDocAnt");
    });
    grupos(lista, c.Q_TagsCTeDocMultimodal, id, QStringLiteral("infCTeMultimodal"));

    // Each complement, followed by its components.
    parametro(c.Q_TagsCTeComplemento, QStringLiteral("id_cte"), id);
    comQuery(c.Q_TagsCTeComplemento, [&] {
      Query& cp = c.Q_TagsCTeComplemento;
      for (cp.first(); !cp.eof(); cp.next()) {
        grupo(lista, cp, QStringLiteral("infCTeComp"));
        const double complemento = cp.fieldByName(QStringLiteral("ID_CTE_COMPLEMENTO")).asFloat();
        if (complemento > 0) {
          Query& cc = c.Q_TagsCTeComplementoCompPrest;
          parametro(cc, QStringLiteral("id_cte_complemento"), complemento);
          comQuery(cc, [&] {
            for (cc.first(); !cc.eof(); cc.next())
              grupo(lista, cc, QStringLiteral("compComp"));
          });
        }
      }
    });
    grupos(lista, c.Q_TagsCTeValePedagio, id, QStringLiteral("valePed"));
    grupos(lista, c.Q_TagsCTeVeiculos, id, nova ? QStringLiteral("ObsCont") : QStringLiteral("veic"));
    grupos(lista, c.Q_TagsCTeMotoristas, id, nova ? QStringLiteral("ObsCont") : QStringLiteral("moto"));

    // The taker's billing addresses; a taker row without one is reported.
    QStringList enderecos;
    parametro(c.Q_EnvEmail, QStringLiteral("id_cte"), id);
    comQuery(c.Q_EnvEmail, [&] {
      Query& m = c.Q_EnvEmail;
      for (m.first(); !m.eof(); m.next()) {
        const QString email = zorda::framework::TextoEmLinha(m.fieldByName(QStringLiteral("EMAIL")).asString()).trimmed();
        if (!email.isEmpty()) {
          enderecos << email;
          continue;
        }
        const QString papel = m.fieldByName(QStringLiteral("ENTIDADE")).asString();
        exibirLog(QStringLiteral("Email não enviado ao ") + papel, clRed);
        exibirLog(QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""), clRed);
        exibirLog(papel + QStringLiteral(": ") + m.fieldByName(QStringLiteral("ID_ENTIDADE")).asString() + QStringLiteral(" - ") +
                      m.fieldByName(QStringLiteral("NOME")).asString(),
                  clRed);
      }
    });
    lista << QStringLiteral("emaildestinatario=") + enderecos.join(u',');
  } catch (...) {
    h.close();
    throw;
  }
  h.close();

  // The text last built is kept with the CT-e; failing to keep it does not stop the send.
  try {
    Query& q = c.Q_GravaTX2;
    q.paramByName(QStringLiteral("TX2")).setAsString(lista.join(QStringLiteral("\r\n")));
    q.paramByName(QStringLiteral("ID")).setAsFloat(id);
    q.execSql();
  } catch (const std::exception&) {
  }
}

}  // namespace zorda::edoc
