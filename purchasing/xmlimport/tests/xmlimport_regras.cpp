// The automatic inbound tax rules: the switch and its start day, and the three lookups level by level
// (tables of rules and arguments against the rule key returned), validity in whole inclusive days, the
// lowest key among equals, and the shape of the returned rows.
#include "purchasing/xmlimport/tests/xmlimporttest.h"

namespace {

// Adds nothing to the base fixture. The rule helpers take the key, the category and the further
// columns as "COLUMN=value" texts; a lookup answers with the rule's columns, the key first.
class RegraImpostoEntrada : public XmlImportTest {};

TEST_F(RegraImpostoEntrada, SwitchIsOffWithoutRowOrDateAndOnFromItsDay) {
  // Three states are passed through in turn: no configuration row, a row without a start date, and
  // a row with one. The first two both count as switched off.
  exec("DELETE FROM ZORDA.CONFIG_ZORDA");
  EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo());
  EXPECT_TRUE(InicioImpostoEntradaAutomatico().isNull());
  EXPECT_FALSE(RegrasEmVigor(dia(2030, 1, 1)));

  exec("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA) VALUES (0)");
  EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo());
  EXPECT_FALSE(RegrasEmVigor(dia(2030, 1, 1)));

  // The start is returned with its time, 15:30, but compared by day: 08:00 on the 10th is already
  // in force, 23:59 on the 9th is not.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = TO_DATE('2026-12-10 15:30', 'YYYY-MM-DD HH24:MI')");
  EXPECT_TRUE(ImpostoEntradaAutomaticoAtivo());
  EXPECT_EQ(InicioImpostoEntradaAutomatico().toDateTime(), dia(2026, 12, 10, 15, 30));
  EXPECT_FALSE(RegrasEmVigor(dia(2026, 12, 9, 23, 59)));
  EXPECT_TRUE(RegrasEmVigor(dia(2026, 12, 10, 8, 0)));
  EXPECT_TRUE(RegrasEmVigor(dia(2027, 1, 5)));
}

TEST_F(RegraImpostoEntrada, IcmsTakesTheMostSpecificLevel) {
  // Rules 101 to 108 go from three matching criteria down to none: first the pairs, then nature
  // alone, classification alone and regime alone.
  regraIcms(101, 1, {"NATUREZA_ESTABELECIMENTO=2", "ENQUADRAMENTO_ESTABELECIMENTO=1", "ID_CLASSIFICACAO_FISCAL=7"});
  regraIcms(102, 1, {"NATUREZA_ESTABELECIMENTO=2", "ENQUADRAMENTO_ESTABELECIMENTO=1"});
  regraIcms(103, 1, {"NATUREZA_ESTABELECIMENTO=2", "ID_CLASSIFICACAO_FISCAL=7"});
  regraIcms(104, 1, {"ENQUADRAMENTO_ESTABELECIMENTO=1", "ID_CLASSIFICACAO_FISCAL=7"});
  // Zeros here mean the same as columns left out: the rule asks for the nature alone. Rule 106
  // does the same with a zero nature.
  regraIcms(105, 1, {"NATUREZA_ESTABELECIMENTO=2", "ENQUADRAMENTO_ESTABELECIMENTO=0", "ID_CLASSIFICACAO_FISCAL=0"});
  regraIcms(106, 1, {"NATUREZA_ESTABELECIMENTO=0", "ID_CLASSIFICACAO_FISCAL=7"});
  regraIcms(107, 1, {"ENQUADRAMENTO_ESTABELECIMENTO=1"});
  regraIcms(108, 1);
  regraIcms(109, 1, {"NATUREZA_ESTABELECIMENTO=3", "ENQUADRAMENTO_ESTABELECIMENTO=1", "ID_CLASSIFICACAO_FISCAL=7"});
  // Written with regra() because it names its own states. It answers for goods from SP, while the
  // others answer for GO.
  regra(QStringLiteral("ICMS"), 110, 1, {"UF_ORIGEM='SP'", "UF_DESTINO='GO'"});
  // For 2/2/9 from GO, regime 2 rules out 101, 102, 104 and 107, and classification 9 rules out
  // 103 and 106. That leaves 105 by nature ahead of the general 108. State MT and category 2 have
  // no rule and expect 0.
  const struct {
    int natureza, enquadramento, classificacao;
    const char* ufOrigem;
    int categoria;
    int esperado;
  } casos[] = {
      {2, 1, 7, "GO", 1, 101}, {2, 1, 9, "GO", 1, 102}, {2, 2, 7, "GO", 1, 103}, {4, 1, 7, "GO", 1, 104},
      {2, 2, 9, "GO", 1, 105}, {4, 2, 7, "GO", 1, 106}, {4, 1, 9, "GO", 1, 107}, {4, 2, 9, "GO", 1, 108},
      {3, 1, 7, "GO", 1, 109}, {3, 2, 9, "SP", 1, 110}, {2, 1, 7, "MT", 1, 0},   {2, 1, 7, "GO", 2, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.natureza << "/" << c.enquadramento << "/" << c.classificacao << " " << c.ufOrigem << " cat "
                                    << c.categoria);
    const TRetornaRegra r = BuscaRegraImpostoEntradaIcms(c.categoria, QString::fromLatin1(c.ufOrigem), QStringLiteral("GO"),
                                                         c.natureza, c.enquadramento, c.classificacao, dia(2026, 12, 15));
    EXPECT_EQ(r.first().toInt(), c.esperado);
    // A miss is a single zero, not an empty list, so first() can be read in both cases.
    EXPECT_EQ(r.size(), c.esperado ? regra_icms::colunas : 1);
  }
}

TEST_F(RegraImpostoEntrada, ValidityIsInWholeInclusiveDays) {
  // The times are there to be ignored. Midnight on the 10th comes before 18:00 and 23:59 on the
  // 20th comes after 06:00, yet both fall within the rule's validity.
  regraIcms(201, 1, {"DATA_INICIAL=TO_DATE('2026-12-10 18:00', 'YYYY-MM-DD HH24:MI')",
                     "DATA_FINAL=TO_DATE('2026-12-20 06:00', 'YYYY-MM-DD HH24:MI')"});
  regraIpi(202, 1);
  const struct {
    QDateTime data;
    int icms;
  } casos[] = {
      {dia(2026, 12, 9, 23, 59), 0}, {dia(2026, 12, 10, 0, 0), 201}, {dia(2026, 12, 20, 23, 59), 201}, {dia(2026, 12, 21), 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(BuscaRegraImpostoEntradaIcms(1, "GO", "GO", 0, 0, 0, c.data).first().toInt(), c.icms);
    // No dates: valid on every day.
    EXPECT_EQ(BuscaRegraImpostoEntradaIpi(1, 0, 910, c.data).first().toInt(), 202);
  }
}

TEST_F(RegraImpostoEntrada, TheLowestKeyWinsAmongRulesOfTheSameLevel) {
  // The highest and lowest keys are not inserted in order, so taking the first row inserted would
  // give 302 instead of 301.
  regraIcms(302, 1, {"CODIGO_NATUREZA_OPERACAO=1102"});
  regraIcms(301, 1, {"CODIGO_NATUREZA_OPERACAO=1101"});
  regraIcms(303, 1, {"CODIGO_NATUREZA_OPERACAO=1103"});
  const TRetornaRegra r = BuscaRegraImpostoEntradaIcms(1, "GO", "GO", 1, 1, 1, dia(2026, 12, 15));
  EXPECT_EQ(r.at(regra_icms::id_parametro_imp_ent_icms).toInt(), 301);
  EXPECT_EQ(r.at(regra_icms::codigo_natureza_operacao).toInt(), 1101);
}

TEST_F(RegraImpostoEntrada, IcmsRowCarriesEveryColumnInItsPlace) {
  regraIcms(401, 1, {"CODIGO_NATUREZA_OPERACAO=1102", "CODIGO_SITUACAO_TRIBUTARIA='000'", "ALIQUOTA=17", "ALIQUOTA_REDUCAO=41.18",
                     "FORMATO_ICMS_ST_RETIDO='1'", "CREDITA_ICMS=1", "ALIQUOTA_ICMS_INTERNO=19"});
  const TRetornaRegra r = BuscaRegraImpostoEntradaIcms(1, "GO", "GO", 0, 0, 0, dia(2026, 12, 15));
  // Written as a number rather than as regra_icms::colunas, so that a change in the row's width is
  // noticed here.
  ASSERT_EQ(r.size(), 28);
  EXPECT_EQ(r.at(regra_icms::uf_origem).toString(), QStringLiteral("GO"));
  // Kept as text, since a number would lose the leading zeros.
  EXPECT_EQ(r.at(regra_icms::codigo_situacao_tributaria).toString(), QStringLiteral("000"));
  EXPECT_DOUBLE_EQ(r.at(regra_icms::aliquota).toDouble(), 17);
  EXPECT_DOUBLE_EQ(r.at(regra_icms::aliquota_reducao).toDouble(), 41.18);
  EXPECT_EQ(r.at(regra_icms::formato_icms_st_retido).toString(), QStringLiteral("1"));
  EXPECT_EQ(r.at(regra_icms::credita_icms).toInt(), 1);
  EXPECT_DOUBLE_EQ(r.at(regra_icms::aliquota_icms_interno).toDouble(), 19);
  // A column the rule does not fill comes back as null, not as zero.
  EXPECT_TRUE(r.at(regra_icms::perc_st_mva).isNull());
}

TEST_F(RegraImpostoEntrada, IpiFallsBackToAnotherEntitysRuleOfTheSameClassification) {
  // 501 and 502 share classification 7 and differ by entity, 503 is general, and 504 has a
  // classification but no entity. The situation codes differ from rule to rule but are not
  // compared.
  regraIpi(501, 1, {"ID_CLASSIFICACAO_FISCAL=7", "ID_ENTIDADE=910", "CODIGO_SITUACAO_TRIBUTARIA='000'"});
  regraIpi(502, 1, {"ID_CLASSIFICACAO_FISCAL=7", "ID_ENTIDADE=950", "CODIGO_SITUACAO_TRIBUTARIA='049'"});
  regraIpi(503, 1, {"CODIGO_SITUACAO_TRIBUTARIA='003'"});
  regraIpi(504, 1, {"ID_CLASSIFICACAO_FISCAL=8", "CODIGO_SITUACAO_TRIBUTARIA='049'"});
  const struct {
    int classificacao, entidade, esperado;
  } casos[] = {{7, 910, 501}, {7, 920, 501}, {9, 910, 503}, {8, 910, 504}};
  // 7/920: the sender has no rule of its own; the other entity's of the same classification is taken
  // (level 2), the lowest key of those.
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.classificacao << "/" << c.entidade);
    const TRetornaRegra r = BuscaRegraImpostoEntradaIpi(1, c.classificacao, c.entidade, dia(2026, 12, 15));
    EXPECT_EQ(r.first().toInt(), c.esperado);
    EXPECT_EQ(r.size(), regra_ipi::colunas);
  }
  // Without 501, entity 910 has no rule of its own for classification 7. The lookup then takes
  // 502, which belongs to entity 950, ahead of the general 503.
  exec("DELETE FROM ZORDA_FIS.PARAMETRO_IMP_ENT_IPI WHERE ID_PARAMETRO_IMP_ENT_IPI = 501");
  EXPECT_EQ(BuscaRegraImpostoEntradaIpi(1, 7, 910, dia(2026, 12, 15)).first().toInt(), 502);
  EXPECT_EQ(BuscaRegraImpostoEntradaIpi(2, 7, 910, dia(2026, 12, 15)), TRetornaRegra{QVariant(0)});
}

TEST_F(RegraImpostoEntrada, PisCofinsLevels) {
  // 601 and 602 differ by entity alone, 603 has an entity but no regime, and 604 has a regime and
  // an entity of its own.
  regraPisCofins(601, 1, {"ID_CLASSIFICACAO_FISCAL=7", "ENQUADRAMENTO_ESTABELECIMENTO=1", "ID_ENTIDADE=910"});
  regraPisCofins(602, 1, {"ID_CLASSIFICACAO_FISCAL=7", "ENQUADRAMENTO_ESTABELECIMENTO=1"});
  regraPisCofins(603, 1, {"ID_CLASSIFICACAO_FISCAL=7", "ID_ENTIDADE=920"});
  regraPisCofins(604, 1, {"ID_CLASSIFICACAO_FISCAL=7", "ENQUADRAMENTO_ESTABELECIMENTO=3", "ID_ENTIDADE=930"});
  // Classification 0 makes this the general rule, reached when no rule names the classification
  // asked for, such as 9.
  regraPisCofins(605, 1, {"ID_CLASSIFICACAO_FISCAL=0", "CODIGO_SITUACAO_TRIBUTARIA='50'", "ALIQUOTA_PIS=1.65",
                          "ALIQUOTA_COFINS=7.6"});
  const struct {
    int classificacao, enquadramento, entidade, esperado;
  } casos[] = {
      {7, 1, 910, 601},  // level 1
      {7, 1, 0, 602},    // level 1: a rule without entity matches entity 0
      {7, 1, 940, 602},  // level 2
      {7, 2, 920, 603},  // level 3
      {7, 3, 930, 604},  // level 1 of its own regime
      {7, 2, 940, 601},  // level 4: any regime and entity, the lowest key
      {9, 1, 910, 605},  // level 5
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.classificacao << "/" << c.enquadramento << "/" << c.entidade);
    const TRetornaRegra r = BuscaRegraImpostoEntradaPisCofins(1, c.classificacao, c.enquadramento, c.entidade, dia(2026, 12, 15));
    EXPECT_EQ(r.first().toInt(), c.esperado);
    EXPECT_EQ(r.size(), regra_piscofins::colunas);
  }
  // The general rule is looked up once more to check that its values sit in the expected columns.
  const TRetornaRegra r = BuscaRegraImpostoEntradaPisCofins(1, 9, 1, 910, dia(2026, 12, 15));
  EXPECT_EQ(r.at(regra_piscofins::codigo_situacao_tributaria).toString(), QStringLiteral("50"));
  EXPECT_DOUBLE_EQ(r.at(regra_piscofins::aliquota_cofins).toDouble(), 7.6);
}

TEST_F(RegraImpostoEntrada, AFailedLookupReadsAsNoRule) {
  // A matching rule exists before the table is dropped, so the zero below comes from the failed
  // query and not from a missing rule.
  regraIcms(701, 1);
  exec("DROP TABLE ZORDA_FIS.PARAMETRO_IMP_ENT_ICMS");
  const TRetornaRegra r = BuscaRegraImpostoEntradaIcms(1, "GO", "GO", 0, 0, 0, dia(2026, 12, 15));
  // The error does not reach the caller. The result is the same single zero as for an ordinary
  // miss, so the two cannot be told apart by it.
  EXPECT_EQ(r, TRetornaRegra{QVariant(0)});
  EXPECT_FALSE(RegraEncontrada(r));
}

}  // namespace
