<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_minor_leagues_created_suggestion.tpl</span>
