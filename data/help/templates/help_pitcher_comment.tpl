<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_pitcher_comment.tpl</span>
