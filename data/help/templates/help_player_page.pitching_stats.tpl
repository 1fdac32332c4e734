<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_player_page.pitching_stats.tpl</span>
