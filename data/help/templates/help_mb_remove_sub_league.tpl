<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_remove_sub_league.tpl</span>
