<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_roster_full .tpl</span>
