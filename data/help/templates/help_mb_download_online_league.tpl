<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_download_online_league.tpl</span>
