"""Shared pieces of the sound-effect and music generators."""
