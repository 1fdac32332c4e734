<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_league_cannot_start_before.tpl</span>
