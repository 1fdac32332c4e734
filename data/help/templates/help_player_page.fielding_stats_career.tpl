<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_page.fielding_stats_career.tpl</span>
