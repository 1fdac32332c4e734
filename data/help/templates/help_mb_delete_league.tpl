<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_delete_league.tpl</span>
