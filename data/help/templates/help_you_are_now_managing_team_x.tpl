<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_you_are_now_managing_team_x.tpl</span>
