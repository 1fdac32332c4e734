<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_fill_teams.tpl</span>
