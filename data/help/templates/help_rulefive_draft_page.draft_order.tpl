<h2>Rule Five Draft: draft order</h2>
<p>The order of the picks of the rule five draft.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
