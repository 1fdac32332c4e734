<h2>Rule Five Draft</h2>
<p>The draft of unprotected minor league players: the order and the picks.</p>
<div><a href="help_index.html">Help index</a></div>
